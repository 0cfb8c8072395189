// What the user chose for the sound output: the settings file's [AUDIO]
// section and the Audio Settings dialog. The environment variables of
// earlier versions still work and win over the file (WithEnvironment).
#pragma once

#include <cstdint>
#include <string>

struct AudioSettings {
  // An SDL driver name ("pulseaudio", "pipewire", "alsa", ...), "" for SDL's
  // own choice, or NO_SOUND_DRIVER for no sound at all.
  std::string driver;
  std::string device;  // as SDL lists it; "" for the system's default
  uint32_t rate = DEFAULT_RATE;
  // Frames per period; 0 leaves it to DefaultFrames(driver).
  uint32_t frames = 0;

  static constexpr uint32_t DEFAULT_RATE = 48000;
  static constexpr uint32_t OTHER_RATE = 44100;
  static constexpr uint32_t MIN_FRAMES = 64;
  static constexpr uint32_t MAX_FRAMES = 4096;

  bool operator==(const AudioSettings&) const = default;
};

// The driver name of the silent output, as the settings file and the dialog write it.
constexpr const char* NO_SOUND_DRIVER = "None";
bool IsNoSoundDriver(const std::string& driver);

// The period a driver plays without dropouts on a loaded machine.
uint32_t DefaultFrames(const std::string& driver);

// A rate other than the two is the nearer of them; frames other than 0 are
// held to MIN_FRAMES .. MAX_FRAMES; texts are cut at a line's length.
AudioSettings ClampAudioSettings(AudioSettings settings);

// Reads the environment as the program did before it had settings:
// KANTIVA_AUDIO_DRIVER (else SDL_AUDIODRIVER), KANTIVA_AUDIO_DEVICE and
// KANTIVA_AUDIO_FRAMES (16 .. 8192) each replace the setting they name.
using EnvironmentLookup = const char* (*)(const char* name);
AudioSettings WithEnvironment(AudioSettings settings, EnvironmentLookup lookup);
AudioSettings WithEnvironment(AudioSettings settings);

// The settings the program opens its sound with (the user-interface thread's).
AudioSettings& TheAudioSettings();
