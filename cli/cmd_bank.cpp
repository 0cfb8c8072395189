// kantiva-cli bank DIR: writes the built-in sound bank out for listening.
#include <cstdio>

#include "cli/command.h"
#include "cli/playback_args.h"
#include "sound/bank_export.h"

namespace {

int RunBank(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: kantiva-cli bank DIR\n");
    return 1;
  }
  std::string why;
  return ExportSoundBank(args[0], &why) ? 0 : CommandError("bank", why);
}

const bool registered = RegisterCliCommand(
    {"bank", "DIR",
     "Write the built-in waveforms, drums, metronome clicks and cat sound as WAV files", RunBank});

}  // namespace
