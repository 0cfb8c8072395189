#include "sound/audio_settings.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr size_t TEXT_MAX = 255;
// The environment's range is the one it always had.
constexpr long ENVIRONMENT_MIN_FRAMES = 16;
constexpr long ENVIRONMENT_MAX_FRAMES = 8192;
// Measured with the first example song under a full build's load (README,
// "Audio"): PulseAudio dropped out at 256 and 512 frames and not at 1024.
// SDL's own choice starts PulseAudio first wherever it runs (PipeWire's
// desktops included, through their PulseAudio server), so it gets the same.
constexpr uint32_t PULSEAUDIO_FRAMES = 1024;
constexpr uint32_t OTHER_DRIVERS_FRAMES = 256;

const char* NonEmpty(EnvironmentLookup lookup, const char* name) {
  const char* value = lookup(name);
  return value && *value ? value : nullptr;
}

}  // namespace

bool IsNoSoundDriver(const std::string& driver) {
  return strcasecmp(driver.c_str(), NO_SOUND_DRIVER) == 0;
}

uint32_t DefaultFrames(const std::string& driver) {
  if (driver.empty() || strcasecmp(driver.c_str(), "pulseaudio") == 0) return PULSEAUDIO_FRAMES;
  return OTHER_DRIVERS_FRAMES;
}

AudioSettings ClampAudioSettings(AudioSettings settings) {
  if (settings.rate != AudioSettings::DEFAULT_RATE && settings.rate != AudioSettings::OTHER_RATE) {
    const uint32_t middle = (AudioSettings::DEFAULT_RATE + AudioSettings::OTHER_RATE) / 2;
    settings.rate =
        settings.rate < middle ? AudioSettings::OTHER_RATE : AudioSettings::DEFAULT_RATE;
  }
  if (settings.frames != 0) {
    settings.frames =
        std::clamp(settings.frames, AudioSettings::MIN_FRAMES, AudioSettings::MAX_FRAMES);
  }
  if (settings.driver.size() > TEXT_MAX) settings.driver.resize(TEXT_MAX);
  if (settings.device.size() > TEXT_MAX) settings.device.resize(TEXT_MAX);
  return settings;
}

AudioSettings WithEnvironment(AudioSettings settings, EnvironmentLookup lookup) {
  const char* driver = NonEmpty(lookup, "KANTIVA_AUDIO_DRIVER");
  if (!driver) driver = NonEmpty(lookup, "SDL_AUDIODRIVER");
  if (driver) settings.driver = driver;
  if (const char* device = NonEmpty(lookup, "KANTIVA_AUDIO_DEVICE")) settings.device = device;
  if (const char* text = NonEmpty(lookup, "KANTIVA_AUDIO_FRAMES")) {
    char* end = nullptr;
    const long frames = std::strtol(text, &end, 10);
    // A value out of range was always ignored, leaving the default.
    if (!*end && frames >= ENVIRONMENT_MIN_FRAMES && frames <= ENVIRONMENT_MAX_FRAMES) {
      settings.frames = uint32_t(frames);
    }
  }
  return settings;
}

AudioSettings WithEnvironment(AudioSettings settings) {
  return WithEnvironment(std::move(settings),
                         [](const char* name) -> const char* { return std::getenv(name); });
}

AudioSettings& TheAudioSettings() {
  static AudioSettings settings;
  return settings;
}
