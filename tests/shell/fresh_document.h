// The program's song and document as a start with no file leaves them: the
// shell's song host set, the catalogue read, an empty song with no undo
// history, an untitled document.
#pragma once

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/preferences.h"
#include "model/song.h"
#include "shell/document.h"
#include "shell/program_context.h"
#include "shell/shell_song_host.h"
#include "shell_test_support.h"

inline void StartFreshDocument(ShellSongHost& host) {
  TheSong().SetHost(&host);
  LoadStringCatalogue();
  FreshProgramContext();
}

// A fresh document seen through a recording window layer, with the
// unsaved-changes question on and the title drawn once.
class FreshDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QuitMessage = 1;
    StartFreshDocument(host);
    UpdateTitle(false);
  }
  void TearDown() override { TheSong().SetHost(nullptr); }
  RecordingUi ui;
  ShellSongHost host;
};
