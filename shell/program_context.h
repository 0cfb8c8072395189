// The program's state objects, gathered in one place: who owns what is read
// off the members, and a test (or anything that must begin again) returns
// them all to their start state at once instead of resetting each by hand.
#pragma once

#include "dialogs/dialog_memory.h"
#include "edit/note_primitives.h"
#include "edit/selection.h"
#include "files/midi_options.h"
#include "model/song.h"
#include "roll/roll_state.h"
#include "shell/document.h"
#include "shell/lifecycle.h"
#include "shell/recent_files.h"
#include "shell/tool_window_state.h"
#include "sound/audio_settings.h"
#include "sound/transport.h"
#include "view/renderer.h"
#include "view/view_state.h"

struct ProgramContext {
  Song& song;
  Selection& selection;
  ViewState& view;
  Renderer& renderer;
  Document& document;
  Transport& transport;
  MidiOptions& midi_options;
  RecentFiles& recent_files;
  ToolWindowState& tool_windows;
  SettingsFile& settings_file;
  DialogMemory& dialog_memory;
  NotePrimitiveState& note_primitives;
  RollState& roll;
  AudioSettings& audio_settings;
};

ProgramContext& TheProgram();

// Every object back to its start state: no selection, the view as it is before
// the settings are read, a renderer with no pictures, the document untitled
// with its recovery ended (as a quit without a question ends it), the
// transport stopped at step 0 (call it only while no step runs), the small
// ones as they are before the settings are read, then the song reset with no
// undo history, the piano roll with no gesture under way and no key held, and
// the audio settings at their defaults.
// The song's host is left as it is; set it first, since the reset tells it
// about the new grid and voices.
void FreshProgramContext();
