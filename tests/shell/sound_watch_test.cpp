// A sound card unplugged while a song plays: playback stops with a message,
// and the sound goes on through the default device, or none.
#include "shell/sound_watch.h"

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "model/song.h"
#include "shell/player.h"
#include "shell_test_support.h"
#include "sound/audio_output.h"
#include "sound/sound_device.h"
#include "sound/transport.h"
#include "sound/voices.h"

namespace {

// Atomic, so that Lost() may be asked from another thread than the one that sets it.
std::atomic<bool> unplugged{false};
// Holds device names; the empty name refuses the default device.
std::set<std::string> refused;

// A card that pulls nothing and is lost once `unplugged` is set, refusing
// to open again the devices in `refused`.
class UnpluggableCard : public AudioOutput {
 public:
  explicit UnpluggableCard(const AudioSettings& settings) : device_(settings.device) {}
  // A refused device fails in Open, and Resume is then not called.
  bool Start(Mixer* mixer) override { return Open(mixer) && Resume(); }
  bool Open(Mixer*) override { return !refused.count(device_); }
  bool Resume() override { return true; }
  void Stop() override {}
  const char* Name() const override { return "unpluggable"; }
  bool Lost() const override { return unplugged.load(); }
  std::string FailureReason() const override { return "gone"; }

 private:
  std::string device_;
};

// Clearing the flag for each new card keeps the replacement from being reported as lost as soon as
// it is opened.
std::unique_ptr<AudioOutput> MakeUnpluggableCard(const AudioSettings& settings) {
  unplugged = false;  // a card opened now is there
  return std::make_unique<UnpluggableCard>(settings);
}

// Gives the watch a turn before each poll, so a loss can be noticed before the state is asked for.
// The ten second limit turns an opening that never settles into failed expectations instead of a
// hang. The call after the loop gives the watch one more turn once the state has settled.
void WatchUntilSettled() {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do {
    WatchSoundDevice();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (PollSoundDevice() == SoundDeviceState::PENDING &&
           std::chrono::steady_clock::now() < give_up);
  WatchSoundDevice();
}

class SoundWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept before the fake factory replaces it, for TearDown to register again.
    previous_ = RegisteredAudioDevice();
    RegisterAudioDevice(MakeUnpluggableCard);
    TheAudioSettings() = {"", "USB Headset", 48000, 0};
    // Must come before SoundInit: names left by the test before would make the first opening fail.
    refused.clear();
    ASSERT_TRUE(SoundInit());
    ASSERT_EQ(RunningAudioSettings().device, "USB Headset");
    TheSong().Reset();
    TheSong().info.loop_end = 1000;
    PlayCommand();
    ASSERT_TRUE(TheTransport().playing);
  }
  void TearDown() override {
    // The first test ends stopped and the second ends playing, hence the check.
    if (TheTransport().playing) StopCommand();
    SoundShutdown();
    RegisterAudioDevice(previous_);
    TheAudioSettings() = {};
    unplugged = false;
  }
  // A member, so it is installed before SetUp and outlives TearDown, whose StopCommand may still
  // call on the windows.
  RecordingUi ui_;
  AudioDeviceFactory previous_ = nullptr;
};

TEST_F(SoundWatchTest, AnUnpluggedCardStopsPlaybackAndTheDefaultDeviceTakesOver) {
  ScriptedMessages messages;
  WatchSoundDevice();
  EXPECT_TRUE(TheTransport().playing) << "nothing is lost yet";
  EXPECT_TRUE(messages.shown.empty());
  // Filled before `unplugged` is set, so the list is complete when the watch starts to open a
  // device again.
  refused = {"USB Headset"};
  unplugged = true;
  WatchUntilSettled();
  EXPECT_FALSE(TheTransport().playing);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("playback has stopped"), std::string::npos);
  EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::DEVICE);
  // The headset is refused, so the unnamed default device is the one running, while the user's
  // chosen setting is left alone.
  EXPECT_EQ(RunningAudioSettings().device, "");
  EXPECT_EQ(TheAudioSettings().device, "USB Headset") << "kept for the next start";
  WatchSoundDevice();
  EXPECT_EQ(messages.shown.size(), 1u) << "said once";
}

TEST_F(SoundWatchTest, WithNoDeviceLeftTheProgramGoesOnWithoutSound) {
  ScriptedMessages messages;
  // Refuses the headset and the default device, which leaves the null output.
  refused = {"USB Headset", ""};
  unplugged = true;
  WatchUntilSettled();
  EXPECT_FALSE(TheTransport().playing);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::NULL_OUTPUT);
  // The step clock runs on the null output: playing again works.
  PlayCommand();
  EXPECT_TRUE(TheTransport().playing);
}

}  // namespace
