/*
 * Keeps the one device factory and the one device lister that a program registers, and hands them
 * out; both start null and a later registration replaces the earlier.
 */
#include "sound/audio_output.h"

namespace {
AudioDeviceFactory registered_device = nullptr;
AudioDeviceLister registered_lister = nullptr;
constexpr double MS_PER_SECOND = 1000.0;
}  // namespace

double PeriodMilliseconds(const OutputFormat& format) {
  // 512 frames at 48000 Hz last 512 * 1000 / 48000 = 10.67 ms.
  return format.rate == 0 ? 0.0 : format.frames * MS_PER_SECOND / format.rate;
}

void RegisterAudioDevice(AudioDeviceFactory factory) { registered_device = factory; }

AudioDeviceFactory RegisteredAudioDevice() { return registered_device; }

void RegisterAudioDeviceLister(AudioDeviceLister lister) { registered_lister = lister; }

std::vector<AudioDriverListing> ListAudioDevices() {
  return registered_lister ? registered_lister() : std::vector<AudioDriverListing>{};
}
