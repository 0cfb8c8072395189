// kantiva-cli devices: the sound drivers this machine offers and the output
// devices of each, by the names the settings and the environment take.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/playback_args.h"
#include "sound/audio_output.h"

namespace {

constexpr const char* DEFAULT_DEVICE = "System default";
// The null output: the program plays silently, with the step clock running.
constexpr const char* NO_DRIVER = "None";

int RunDevices(const std::vector<std::string>& args) {
  if (!args.empty()) return CommandError("devices", "usage: kantiva-cli devices");
  for (const AudioDriverListing& listing : ListAudioDevices()) {
    if (!listing.started) {
      std::printf("%s (not available: %s)\n", listing.driver.c_str(), listing.reason.c_str());
      continue;
    }
    std::printf("%s\n  %s\n", listing.driver.c_str(), DEFAULT_DEVICE);
    for (const std::string& device : listing.devices) std::printf("  %s\n", device.c_str());
  }
  std::printf("%s (no sound)\n", NO_DRIVER);
  return 0;
}

const bool registered = RegisterCliCommand(
    {"devices", "",
     "List the sound drivers and the output devices of each ('System default' first)", RunDevices});

}  // namespace
