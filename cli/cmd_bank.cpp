// kantiva-cli bank DIR: writes the built-in sound bank out for listening.
#include <cstdio>

#include "cli/command.h"
#include "sound/bank_export.h"

namespace {

int RunBank(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: kantiva-cli bank DIR\n");
    return 1;
  }
  return ExportSoundBank(args[0]) ? 0 : 1;
}

const bool registered = RegisterCliCommand(
    {"bank", "DIR", "Write the built-in waveforms, drums, metronome clicks and cat sound as WAV files", RunBank});

}  // namespace
