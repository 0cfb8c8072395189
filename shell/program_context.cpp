/*
 * Binds the state objects, which live behind their own accessors, into one struct of references. A
 * reset through it is therefore seen by code that calls TheSong() or TheView() directly.
 */
#include "shell/program_context.h"

ProgramContext& TheProgram() {
  // The initialisers are matched to the members by position, so both lists must keep the same
  // order.
  static ProgramContext program{TheSong(),         TheSelection(),    TheView(),
                                TheRenderer(),     TheDocument(),     TheTransport(),
                                TheMidiOptions(),  TheRecentFiles(),  TheToolWindows(),
                                TheSettingsFile(), TheDialogMemory(), TheNotePrimitives(),
                                TheRoll(),         TheAudioSettings()};
  return program;
}

void FreshProgramContext() {
  ProgramContext& program = TheProgram();
  program.selection.Reset();
  program.view.Reset();
  program.renderer.Reset();
  program.document.Reset();
  program.transport.Reset();
  // Assigning replaces the object's contents; references to it held elsewhere stay valid.
  program.midi_options = {};
  program.recent_files = {};
  program.tool_windows = {};
  program.settings_file = {};
  program.dialog_memory = {};
  program.note_primitives = {};
  program.song.Reset();
  program.song.ClearHistory();
  program.roll.Reset();
  program.audio_settings = {};
}
