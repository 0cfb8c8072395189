#include "shell/program_context.h"

ProgramContext& TheProgram() {
  static ProgramContext program{TheSong(), TheSelection(), TheView()};
  return program;
}

void FreshProgramContext() {
  ProgramContext& program = TheProgram();
  program.selection.Reset();
  program.view.Reset();
  program.song.Reset();
  program.song.ClearHistory();
}
