#include "shell/program_context.h"

ProgramContext& TheProgram() {
  static ProgramContext program{TheSong()};
  return program;
}

void FreshProgramContext() {
  ProgramContext& program = TheProgram();
  program.song.Reset();
  program.song.ClearHistory();
}
