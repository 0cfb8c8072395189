// The member spellings of the song file and MIDI export, showing their
// failures as before, until every caller names the functions of files/.
#include "files/midi_export.h"
#include "files/song_file.h"
#include "model/song.h"
#include "shell/file_messages.h"

bool Song::CheckFileMagic(const char* path) { return ::CheckFileMagic(path); }
bool Song::Load(const char* path) { return ShowFileResult(::Load(*this, path)); }
bool Song::Save(const char* path) { return ShowFileResult(::Save(*this, path)); }
bool Song::ExportMidi(const char* path, int repeat_count) { return ShowFileResult(::ExportMidi(*this, path, repeat_count)); }
