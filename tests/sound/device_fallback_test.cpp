// The chain a sound card opens down: asked, then the settings before (or the
// system's defaults), then the null output, with a fake card that refuses
// the devices named in a list.
#include "sound/device_fallback.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sound/sound_device.h"
#include "sound/voices.h"

namespace {

// Matched by device name alone; "" refuses the system's default device.
std::set<std::string> refused_devices;
// Each attempt to open, refused ones included, in order. Clear it before a test that counts.
std::vector<AudioSettings> tried;

class FakeCard : public AudioOutput {
 public:
  explicit FakeCard(const AudioSettings& settings) : settings_(settings) {}
  bool Start(Mixer* mixer) override { return Open(mixer) && Resume(); }
  // Logs before it answers, so a refusal leaves a trace too. The mixer is ignored, which lets the
  // tests below pass null.
  bool Open(Mixer*) override {
    tried.push_back(settings_);
    return !refused_devices.count(settings_.device);
  }
  bool Resume() override { return true; }
  void Stop() override {}
  const char* Name() const override { return "fake"; }
  // The expected messages in the table quote this text, so the two must change together.
  std::string FailureReason() const override {
    return "no such device \"" + settings_.device + "\"";
  }

 private:
  AudioSettings settings_;
};

// Builds the card without opening it; an attempt appears in `tried` once Open is called.
std::unique_ptr<AudioOutput> MakeFakeCard(const AudioSettings& settings) {
  return std::make_unique<FakeCard>(settings);
}

const AudioSettings USB{"pulseaudio", "USB", 44100, 512};
const AudioSettings BUILT_IN{"pulseaudio", "Built-in", 48000, 1024};
// The driver's name is what ends the chain; no device is named.
const AudioSettings NONE{"None", "", 48000, 0};

struct ChainCase {
  const char* name;
  std::vector<AudioSettings> chain;
  std::set<std::string> refused;
  bool opened;
  // Compared when a device opened, so the rows without one may hold anything here.
  AudioSettings settings;
  size_t failures;
  std::string message;
};

// A refused entry adds one failure and one line to the message, then the next entry gets its turn.
// With USB refused there is one failure and BUILT_IN plays; with both refused there are two and no
// output. NONE ends the chain although BUILT_IN behind it would open, and it counts as a choice,
// not a failure.
TEST(DeviceFallback, OpensTheFirstOfTheChainThatOpens) {
  const ChainCase cases[] = {
      {"the asked device opens", {USB, BUILT_IN}, {}, true, USB, 0, ""},
      {"back to the previous settings",
       {USB, BUILT_IN},
       {"USB"},
       true,
       BUILT_IN,
       1,
       "The sound output pulseaudio, \"USB\", 44100 Hz, 512 frames did not open: no such device \"USB\".\n"
       "Playing through pulseaudio, \"Built-in\", 48000 Hz, 1024 frames instead."},
      {"then the null output",
       {USB, BUILT_IN},
       {"USB", "Built-in"},
       false,
       {},
       2,
       "The sound output pulseaudio, \"USB\", 44100 Hz, 512 frames did not open: no such device \"USB\".\n"
       "The sound output pulseaudio, \"Built-in\", 48000 Hz, 1024 frames did not open: no such device "
       "\"Built-in\".\nRunning without sound."},
      {"None stops the chain with nothing said", {NONE, BUILT_IN}, {}, false, NONE, 0, ""},
  };
  for (const ChainCase& c : cases) {
    refused_devices = c.refused;
    tried.clear();
    DeviceOpening opening = OpenFirstDevice(MakeFakeCard, nullptr, FallbackChain(c.chain));
    EXPECT_EQ(opening.output != nullptr, c.opened) << c.name;
    if (c.opened) {
      EXPECT_EQ(opening.settings, c.settings) << c.name;
    }
    EXPECT_EQ(opening.failures.size(), c.failures) << c.name;
    EXPECT_EQ(DescribeOpening(opening), c.message) << c.name;
  }
  refused_devices.clear();
}

// Three equal entries lead to one attempt and one failure, so the user is not told the same thing
// three times.
TEST(DeviceFallback, TheSameSettingsAreTriedOnce) {
  refused_devices = {"USB"};
  tried.clear();
  DeviceOpening opening = OpenFirstDevice(MakeFakeCard, nullptr, FallbackChain({USB, USB, USB}));
  EXPECT_EQ(tried.size(), 1u);
  EXPECT_EQ(opening.failures.size(), 1u);
  refused_devices.clear();
}

// At start-up there are no settings before: a device that is gone gives way
// to the system's default device, whose rate the mixer then runs at.
TEST(DeviceFallback, SoundInitFallsBackToTheSystemDefaults) {
  // The factory and the settings belong to the whole process, so both are kept here and put back
  // at the end for the tests that follow.
  AudioDeviceFactory previous = RegisteredAudioDevice();
  RegisterAudioDevice(MakeFakeCard);
  const AudioSettings saved = TheAudioSettings();
  TheAudioSettings() = {"", "Gone", 44100, 512};
  refused_devices = {"Gone"};
  // True means that a device opened, even if it is not the one asked for.
  EXPECT_TRUE(SoundInit());
  EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::DEVICE);
  EXPECT_EQ(RunningAudioSettings().device, "");
  // The rate comes from the defaults that opened, not from the 44100 asked for with the lost
  // device.
  EXPECT_EQ(SoundMixer()->OutputRate(), AudioSettings::DEFAULT_RATE);
  ASSERT_EQ(LastSoundOpening().failures.size(), 1u);
  EXPECT_EQ(LastSoundOpening().failures[0].settings.device, "Gone");
  SoundShutdown();

  // Now the default device refuses too, which makes two failures. SoundInit returns false, yet the
  // null output is running and still needs its shutdown.
  refused_devices = {"Gone", ""};
  EXPECT_FALSE(SoundInit());
  EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::NULL_OUTPUT);
  EXPECT_EQ(LastSoundOpening().failures.size(), 2u);
  SoundShutdown();

  // "None" chosen through the environment, which wins over the settings (and
  // the test's own SDL_AUDIODRIVER).
  TheAudioSettings() = {"pulseaudio", "", 44100, 0};
  // The last argument lets the value replace one that is already set. It is removed right after
  // SoundInit so that it reaches no later test.
  setenv("KANTIVA_AUDIO_DRIVER", "None", 1);
  tried.clear();
  EXPECT_FALSE(SoundInit());
  unsetenv("KANTIVA_AUDIO_DRIVER");
  // No card was even tried: silence was chosen, not fallen back to.
  EXPECT_TRUE(tried.empty());
  EXPECT_TRUE(LastSoundOpening().no_sound_chosen);
  // The mixer exists without a device and keeps the rate from the settings.
  EXPECT_EQ(SoundMixer()->OutputRate(), 44100u);
  SoundShutdown();

  refused_devices.clear();
  TheAudioSettings() = saved;
  RegisterAudioDevice(previous);
}

}  // namespace
