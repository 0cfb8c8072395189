#include "shell/program_context.h"

ProgramContext& TheProgram() {
  static ProgramContext program{TheSong(), TheRoll()};
  return program;
}

void FreshProgramContext() {
  ProgramContext& program = TheProgram();
  program.song.Reset();
  program.song.ClearHistory();
  program.roll.Reset();
}
