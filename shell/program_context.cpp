#include "shell/program_context.h"

ProgramContext& TheProgram() {
  static ProgramContext program{TheSong(), TheAudioSettings()};
  return program;
}

void FreshProgramContext() {
  ProgramContext& program = TheProgram();
  program.song.Reset();
  program.song.ClearHistory();
  program.audio_settings = {};
}
