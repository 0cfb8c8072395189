/*
 * Tries audio settings in order until one opens, then words the outcome for the user.
 * FallbackChain removes repeats, OpenFirstDevice walks the list and records each failure, and
 * DescribeOpening turns that record into text.
 */
#include "sound/device_fallback.h"

#include <algorithm>

std::vector<AudioSettings> FallbackChain(std::vector<AudioSettings> candidates) {
  std::vector<AudioSettings> chain;
  for (AudioSettings& candidate : candidates) {
    // All fields are compared, so the same device with another period is a separate try.
    if (std::find(chain.begin(), chain.end(), candidate) == chain.end())
      chain.push_back(std::move(candidate));
  }
  return chain;
}

DeviceOpening OpenFirstDevice(AudioDeviceFactory device, Mixer* mixer,
                              const std::vector<AudioSettings>& chain) {
  DeviceOpening opening;
  for (const AudioSettings& candidate : chain) {
    // Tested before the factory is used, so this choice works without one; earlier failures stay
    // recorded.
    if (IsNoSoundDriver(candidate.driver)) {
      opening.no_sound_chosen = true;
      opening.settings = candidate;
      return opening;
    }
    std::unique_ptr<AudioOutput> output = device ? device(candidate) : nullptr;
    if (output && output->Open(mixer)) {
      opening.output = std::move(output);
      opening.opened = true;
      opening.settings = candidate;
      return opening;
    }
    // The failed output is still alive here to give its reason; it is destroyed before the next
    // candidate is tried.
    opening.failures.push_back(
        {candidate, output ? output->FailureReason() : "no sound-card output is built in"});
  }
  return opening;
}

std::string DescribeSettings(const AudioSettings& s) {
  std::string text = s.driver.empty() ? "SDL's choice of driver" : s.driver;
  text += s.device.empty() ? ", System default" : ", \"" + s.device + "\"";
  text += ", " + std::to_string(s.rate) + " Hz, ";
  text += s.frames ? std::to_string(s.frames) + " frames"
                   : std::to_string(DefaultFrames(s.driver)) + " frames";
  return text;
}

std::string DescribeOpening(const DeviceOpening& opening) {
  if (opening.failures.empty()) return "";
  std::string text;
  for (const FailedOpen& failed : opening.failures) {
    text += "The sound output " + DescribeSettings(failed.settings) + " did not open";
    text += failed.reason.empty() ? ".\n" : ": " + failed.reason + ".\n";
  }
  if (opening.opened) {
    text += "Playing through " + DescribeSettings(opening.settings) + " instead.";
  } else {
    // Covers both a chain that ended at "None" and one where nothing opened.
    text += "Running without sound.";
  }
  return text;
}
