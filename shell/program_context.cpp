#include "shell/program_context.h"

ProgramContext& TheProgram() {
  static ProgramContext program{TheSong(), TheSelection(), TheView(), TheRenderer()};
  return program;
}

void FreshProgramContext() {
  ProgramContext& program = TheProgram();
  program.selection.Reset();
  program.view.Reset();
  program.renderer.Reset();
  program.song.Reset();
  program.song.ClearHistory();
}
