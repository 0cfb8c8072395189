// The Audio Settings dialog without its window: the choices it offers, what
// Apply does, and the asked, obtained and health lines it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/audio_settings.h"

struct AudioSettingsForm {
  // "" (SDL's choice) first, then SDL's drivers, then NO_SOUND_DRIVER.
  std::vector<std::string> drivers;
  // "" (the system's default) first, then the devices of the driver that
  // plays (the others are not listed while one plays: listing starts them).
  std::vector<std::string> devices;
  AudioSettings chosen;  // as stored, before the environment
};

constexpr uint32_t AUDIO_RATE_CHOICES[] = {AudioSettings::OTHER_RATE, AudioSettings::DEFAULT_RATE};
// 0 is the driver's default.
constexpr uint32_t AUDIO_FRAME_CHOICES[] = {0, 64, 128, 256, 512, 1024, 2048, 4096};

// The form as the dialog opens. It lists the drivers only while no card is
// being opened (a card still opening leaves the lists at the stored choice).
AudioSettingsForm AudioSettingsFormNow();

std::string DriverLabel(const std::string& driver);                   // "" → "SDL's choice"
std::string DeviceLabel(const std::string& device);                   // "" → "System default"
std::string FramesLabel(uint32_t frames, const std::string& driver);  // 0 → "Default (256)"

// What the environment overrides, for a line under the choices ("" when nothing).
std::string EnvironmentNote();

// Stores the settings and reopens the card with them; the song plays on.
// False, changing nothing, while a card is still being opened.
bool ApplyAudioSettings(const AudioSettings& chosen);
// Once the card has settled after an Apply: "" when what was asked opened;
// otherwise what failed and what plays now, and the stored settings go back
// to `before`, which is what runs (or was asked for when nothing ran).
std::string FinishAudioSettingsApply(const AudioSettings& before);

struct AudioStatusLines {
  std::string asked;
  std::string obtained;
  std::string health;
};
AudioStatusLines AudioStatusNow();
