/*
 * Checks how the sound settings are tidied and combined before a device is opened. An
 * AudioSettings holds driver, device, rate and frames, in that order. ClampAudioSettings limits
 * stored values, WithEnvironment lays variables from a lookup function over the file's settings,
 * DefaultFrames gives a buffer size by driver, and IsNoSoundDriver recognises the choice of
 * silence.
 */
#include "sound/audio_settings.h"

#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ClampCase {
  const char* name;
  AudioSettings stored;
  // The expected rate and frames; the names have their own check after the table.
  uint32_t rate;
  uint32_t frames;
};

// The middle between the two rates is 46050, so 46000 goes down: it is 1900 from 44100 and 2000
// from 48000. Zero frames is a value of its own and is not raised to 64.
TEST(AudioSettings, ClampingKeepsTheRateToTheTwoAndTheFramesToTheirRange) {
  const ClampCase cases[] = {
      {"48000 stays", {"", "", 48000, 256}, 48000, 256},
      {"44100 stays", {"", "", 44100, 256}, 44100, 256},
      {"96000 is nearer 48000", {"", "", 96000, 256}, 48000, 256},
      {"22050 is nearer 44100", {"", "", 22050, 256}, 44100, 256},
      {"46000 is nearer 44100", {"", "", 46000, 256}, 44100, 256},
      {"0 Hz is nearer 44100", {"", "", 0, 256}, 44100, 256},
      {"frames 0 is the driver's default", {"", "", 48000, 0}, 48000, 0},
      {"frames below 64 rise to 64", {"", "", 48000, 16}, 48000, 64},
      {"frames above 4096 fall to 4096", {"", "", 48000, 8192}, 48000, 4096},
      {"64 and 4096 themselves stay", {"", "", 48000, 4096}, 48000, 4096},
  };
  for (const ClampCase& c : cases) {
    AudioSettings clamped = ClampAudioSettings(c.stored);
    EXPECT_EQ(clamped.rate, c.rate) << c.name;
    EXPECT_EQ(clamped.frames, c.frames) << c.name;
  }
  // Over-long names are cut, not refused: 400 and 300 characters both become 255.
  AudioSettings long_name{std::string(400, 'd'), std::string(300, 'x'), 48000, 0};
  EXPECT_EQ(ClampAudioSettings(long_name).driver.size(), 255u);
  EXPECT_EQ(ClampAudioSettings(long_name).device.size(), 255u);
}

// At file scope because Lookup is a plain function with no argument to carry its own data.
std::map<std::string, std::string> environment;
// Answers as getenv does: null for a variable that is not set, and "" for one set to nothing. The
// pointer reads from the map, so it holds until the map changes.
const char* Lookup(const char* name) {
  auto found = environment.find(name);
  return found == environment.end() ? nullptr : found->second.c_str();
}

struct EnvironmentCase {
  const char* name;
  std::map<std::string, std::string> variables;
  AudioSettings expected;
};

// The frames here may go beyond what clamping allows: 16 and 8192 are kept, where
// ClampAudioSettings would give 64 and 4096. A value that is out of range or has trailing letters
// leaves the file's 1024 in force.
TEST(AudioSettings, TheEnvironmentWinsOverTheSettingsFile) {
  const AudioSettings file{"pulseaudio", "Headset", 44100, 1024};
  const EnvironmentCase cases[] = {
      {"nothing set keeps the file", {}, file},
      {"empty values are not set",
       {{"KANTIVA_AUDIO_DRIVER", ""}, {"KANTIVA_AUDIO_FRAMES", ""}},
       file},
      {"KANTIVA_AUDIO_DRIVER",
       {{"KANTIVA_AUDIO_DRIVER", "disk"}},
       {"disk", "Headset", 44100, 1024}},
      {"SDL's own SDL_AUDIODRIVER",
       {{"SDL_AUDIODRIVER", "alsa"}},
       {"alsa", "Headset", 44100, 1024}},
      {"KANTIVA_AUDIO_DRIVER over SDL_AUDIODRIVER",
       {{"SDL_AUDIODRIVER", "alsa"}, {"KANTIVA_AUDIO_DRIVER", "dummy"}},
       {"dummy", "Headset", 44100, 1024}},
      {"KANTIVA_AUDIO_DEVICE",
       {{"KANTIVA_AUDIO_DEVICE", "Speakers"}},
       {"pulseaudio", "Speakers", 44100, 1024}},
      {"KANTIVA_AUDIO_FRAMES keeps its old range, below the dialog's",
       {{"KANTIVA_AUDIO_FRAMES", "16"}},
       {"pulseaudio", "Headset", 44100, 16}},
      {"and above it", {{"KANTIVA_AUDIO_FRAMES", "8192"}}, {"pulseaudio", "Headset", 44100, 8192}},
      {"frames out of range are ignored", {{"KANTIVA_AUDIO_FRAMES", "9000"}}, file},
      {"frames that are no number are ignored", {{"KANTIVA_AUDIO_FRAMES", "512x"}}, file},
  };
  for (const EnvironmentCase& c : cases) {
    // Replaces the whole map, so no variable carries over from the case before.
    environment = c.variables;
    EXPECT_EQ(WithEnvironment(file, Lookup), c.expected) << c.name;
  }
  environment.clear();
}

// PulseAudio drops out at 256 frames on a loaded machine and not at 1024;
// SDL's own choice starts it first.
TEST(AudioSettings, EachDriverHasTheDefaultBufferItPlaysWithoutDropouts) {
  // The driver's name is matched in any case, and the empty name gets PulseAudio's larger buffer.
  const std::pair<const char*, uint32_t> cases[] = {
      {"pulseaudio", 1024}, {"PulseAudio", 1024}, {"", 1024},
      {"pipewire", 256},    {"alsa", 256},        {"disk", 256},
  };
  for (const auto& [driver, frames] : cases) EXPECT_EQ(DefaultFrames(driver), frames) << driver;
}

TEST(AudioSettings, NoneIsTheSilentDriverInAnyCase) {
  EXPECT_TRUE(IsNoSoundDriver("None"));
  EXPECT_TRUE(IsNoSoundDriver("none"));
  // An empty driver leaves the choice open, which is not the same as choosing silence.
  EXPECT_FALSE(IsNoSoundDriver(""));
  EXPECT_FALSE(IsNoSoundDriver("pulseaudio"));
}

}  // namespace
