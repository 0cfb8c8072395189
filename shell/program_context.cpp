#include "shell/program_context.h"

ProgramContext& TheProgram() {
  static ProgramContext program{TheSong(),        TheDocument(),     TheTransport(),
                                TheMidiOptions(), TheRecentFiles(),  TheToolWindows(),
                                TheSettingsFile(), TheDialogMemory(), TheNotePrimitives()};
  return program;
}

void FreshProgramContext() {
  ProgramContext& program = TheProgram();
  program.document.Reset();
  program.transport.Reset();
  program.midi_options = {};
  program.recent_files = {};
  program.tool_windows = {};
  program.settings_file = {};
  program.dialog_memory = {};
  program.note_primitives = {};
  program.song.Reset();
  program.song.ClearHistory();
}
