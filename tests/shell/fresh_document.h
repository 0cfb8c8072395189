// The program's song and document as a start with no file leaves them: the
// shell's song host set, the catalogue read, an empty song with no undo
// history, an untitled document.
#pragma once

#include "base/catalogue.h"
#include "model/song.h"
#include "shell/document.h"
#include "shell/shell_song_host.h"

inline void StartFreshDocument(ShellSongHost& host) {
  TheSong().SetHost(&host);
  LoadStringCatalogue();
  TheSong().Reset();
  TheSong().ClearHistory();
  ResetDocumentState();
}
