// Applying new audio settings while a song plays: the card closes and opens
// again through SDL's disk driver, the song goes on from where it was, and
// what the new card writes is the song.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "audio_render_support.h"
#include "sound/audio_settings.h"
#include "sound/sequencer.h"
#include "support/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto GIVE_UP = std::chrono::seconds(20);

bool WaitForPosition(int32_t wanted) {
  const auto give_up = Clock::now() + GIVE_UP;
  while (TheTransport().play_position.load() < wanted) {
    if (Clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

SoundDeviceState PollUntilSettled() {
  const auto give_up = Clock::now() + GIVE_UP;
  SoundDeviceState state = PollSoundDevice();
  while (state == SoundDeviceState::PENDING && Clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    state = PollSoundDevice();
  }
  return state;
}

// The disk driver starts its file again at each open: what is in it came
// from the new card.
bool HasSound(const std::filesystem::path& raw) {
  const std::vector<uint8_t> bytes = ReadFileBytes(raw.string());
  return std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; });
}

class DeviceReopenTest : public AudioRenderTest {
 protected:
  void SetUp() override {
    AudioRenderTest::SetUp();
    setenv("KANTIVA_AUDIO_DRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture_.c_str(), 1);
    saved_ = TheAudioSettings();
  }
  void TearDown() override {
    TimerStop();
    AudioRenderTest::TearDown();
    unsetenv("KANTIVA_AUDIO_DRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    TheAudioSettings() = saved_;
  }

  ScratchFolder folder_;
  std::filesystem::path capture_ = folder_.File("capture.raw");
  AudioSettings saved_;
};

TEST_F(DeviceReopenTest, ANewBufferSizeAndRateWhilePlayingKeepTheSongsPosition) {
  song_.info.wait = 10;
  song_.info.loop_start = 0;
  song_.info.loop_end = 100000;
  for (int32_t x = 0; x < 2000; x += 2) Place(0, x, 1, 36 + x % 24, 200);
  TheAudioSettings() = {"", "", 48000, 256};
  if (!SoundInit()) GTEST_SKIP() << "SDL's disk driver does not open here";
  ASSERT_EQ(SoundOutputObtained().driver, "disk");
  LoadWaveTable();
  RebuildVoices(song_);
  SeekPlayPosition(0);
  ASSERT_TRUE(TimerStart(song_.info.wait));
  ASSERT_TRUE(WaitForPosition(20));

  TheAudioSettings() = {"", "", 44100, 1024};
  ASSERT_TRUE(ReopenSoundDevice());
  const int32_t at_reopen = TheTransport().play_position.load();
  EXPECT_FALSE(ReopenSoundDevice());  // one at a time
  ASSERT_EQ(PollUntilSettled(), SoundDeviceState::OPENED);
  EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::DEVICE);
  EXPECT_EQ(SoundOutputObtained().frames, 1024u);
  EXPECT_EQ(SoundOutputObtained().rate, 44100u);
  EXPECT_EQ(SoundMixer()->OutputRate(), 44100u);
  EXPECT_TRUE(LastSoundOpening().failures.empty());
  // The position went on through the change, never back to the start.
  EXPECT_GE(TheTransport().play_position.load(), at_reopen);
  ASSERT_TRUE(WaitForPosition(at_reopen + 30));
  EXPECT_TRUE(HasSound(capture_));  // the new card writes the song
}

TEST_F(DeviceReopenTest, ADriverThatDoesNotStartFallsBackToTheOneThatRan) {
  TheAudioSettings() = {"", "", 48000, 512};
  if (!SoundInit()) GTEST_SKIP() << "SDL's disk driver does not open here";
  const AudioSettings before = RunningAudioSettings();
  SeekPlayPosition(0);
  song_.info.loop_end = 100000;
  ASSERT_TRUE(TimerStart(10));
  ASSERT_TRUE(WaitForPosition(5));
  // The environment's driver wins over any in the settings; here it names one SDL lacks.
  setenv("KANTIVA_AUDIO_DRIVER", "no-such-driver", 1);
  ASSERT_TRUE(ReopenSoundDevice());
  ASSERT_EQ(PollUntilSettled(), SoundDeviceState::OPENED);
  EXPECT_EQ(RunningAudioSettings(), before);
  ASSERT_EQ(LastSoundOpening().failures.size(), 1u);
  EXPECT_EQ(LastSoundOpening().failures[0].settings.driver, "no-such-driver");
  EXPECT_NE(DescribeOpening(LastSoundOpening()).find("Playing through disk"), std::string::npos)
      << DescribeOpening(LastSoundOpening());
  const int32_t after = TheTransport().play_position.load();
  EXPECT_TRUE(WaitForPosition(after + 5));
}

}  // namespace
