/*
 * Fills the audio choices from the sound device's present state, words them for display, and
 * carries out a change in two stages. ApplyAudioSettings swaps the stored settings and asks for a
 * reopening; the result is known only later, so the caller keeps the earlier settings and passes
 * them to FinishAudioSettingsApply once the card has settled. Both stages put the earlier settings
 * back on failure.
 */
#include "dialogs/audio_settings_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "sound/audio_output.h"
#include "sound/device_fallback.h"
#include "sound/output_report.h"
#include "sound/sound_device.h"

namespace {

void AddOnce(std::vector<std::string>& list, const std::string& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

AudioSettingsForm AudioSettingsFormNow() {
  AudioSettingsForm form;
  form.chosen = TheAudioSettings();
  form.drivers.push_back("");
  form.devices.push_back("");
  if (PollSoundDevice() != SoundDeviceState::PENDING) {
    for (const AudioDriverListing& listing : ListAudioDevices()) {
      AddOnce(form.drivers, listing.driver);
      for (const std::string& device : listing.devices) AddOnce(form.devices, device);
    }
  }
  // Added outside the listing, so this entry is offered even while a card is still opening.
  AddOnce(form.drivers, NO_SOUND_DRIVER);
  // What is stored stays choosable, listed or not (a device unplugged now).
  AddOnce(form.drivers, form.chosen.driver);
  AddOnce(form.devices, form.chosen.device);
  return form;
}

std::string DriverLabel(const std::string& driver) {
  return driver.empty() ? "SDL's choice" : driver;
}

std::string DeviceLabel(const std::string& device) {
  return device.empty() ? "System default" : device;
}

std::string FramesLabel(uint32_t frames, const std::string& driver) {
  // The default is asked per driver, so the text for 0 has to be rebuilt when another driver is
  // chosen.
  return frames ? std::to_string(frames)
                : "Default (" + std::to_string(DefaultFrames(driver)) + ")";
}

std::string EnvironmentNote() {
  std::string names;
  for (const char* name : {"KANTIVA_AUDIO_DRIVER", "SDL_AUDIODRIVER", "KANTIVA_AUDIO_DEVICE",
                           "KANTIVA_AUDIO_FRAMES"}) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as not set.
    if (value && *value) names += (names.empty() ? "" : ", ") + std::string(name);
  }
  return names.empty() ? "" : "Set in the environment, winning over these choices: " + names + ".";
}

bool ApplyAudioSettings(const AudioSettings& chosen) {
  if (PollSoundDevice() == SoundDeviceState::PENDING) return false;
  const AudioSettings before = TheAudioSettings();
  // Clamped before the reopening, so what is kept may differ from what the caller passed.
  TheAudioSettings() = ClampAudioSettings(chosen);
  if (ReopenSoundDevice()) return true;
  TheAudioSettings() = before;
  return false;
}

std::string FinishAudioSettingsApply(const AudioSettings& before) {
  const DeviceOpening& opening = LastSoundOpening();
  if (opening.failures.empty()) return "";
  TheAudioSettings() = before;
  return DescribeOpening(opening);
}

AudioStatusLines AudioStatusNow() {
  AudioStatusLines lines;
  const OutputFormat asked = SoundOutputAsked(), obtained = SoundOutputObtained();
  // A rate of 0 marks a format that is not there and shows as a dash.
  lines.asked = asked.rate ? DescribeFormat(asked) : "-";
  lines.obtained = obtained.rate ? DescribeFormat(obtained) : "-";
  lines.health = DescribeHealth(SoundOutputHealth());
  return lines;
}
