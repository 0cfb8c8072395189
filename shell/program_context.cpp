#include "shell/program_context.h"

ProgramContext& TheProgram() {
  static ProgramContext program{TheSong(), TheSelection()};
  return program;
}

void FreshProgramContext() {
  ProgramContext& program = TheProgram();
  program.selection.Reset();
  program.song.Reset();
  program.song.ClearHistory();
}
