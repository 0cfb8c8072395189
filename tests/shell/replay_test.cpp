// Play after Stop and Start sounds as the first Play after loading does, and
// so as a render: nothing the last playback or a preview left on the voices
// (a cycle stopped half way, a burst cut off, the other alternate, a volume
// or pan) carries over. Driven through the player bar's own commands on an
// offline mixer, rendered on this thread.
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "model/song.h"
#include "shell/mute_boxes.h"
#include "shell/player.h"
#include "shell/preference_setters.h"
#include "shell_test_support.h"
#include "sound/mixer.h"
#include "sound/song_voices.h"
#include "sound/sound_device.h"
#include "sound/transport.h"
#include "sound/voices.h"
#include "support/song_fixture.h"

namespace {

constexpr int WAIT_MS = 60;
constexpr int32_t LOOP_STEPS = 32;
constexpr size_t FRAMES_PER_STEP = 48000 * WAIT_MS / 1000;
constexpr size_t HEARD_FRAMES = FRAMES_PER_STEP * LOOP_STEPS * 3 / 2;

class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    Song& song = TheSong();
    song.Reset();
    song.ClearHistory();
    song.info.wait = WAIT_MS;
    song.info.loop_start = 0;
    song.info.loop_end = LOOP_STEPS;
    song.info.tracks[1].pipi = 1;
    // Volumes and pans only now and then, so a note sounds with what its
    // buffer was last given; notes on every octave of two tracks.
    for (int32_t x = 0; x < LOOP_STEPS; x += 2) {
      uint8_t volume = x % 8 == 4 ? uint8_t(100 + 4 * x) : NO_CHANGE;
      uint8_t pan = x % 12 == 6 ? uint8_t(x % 13) : NO_CHANGE;
      Place(0, TestRecord{x, 3, uint8_t(12 * (x / 4 % 8) + x % 12), volume, pan});
      Place(1, TestRecord{x + 1, 1, uint8_t(30 + x), NO_CHANGE, NO_CHANGE});
    }
    for (int32_t x = 0; x < LOOP_STEPS; x += 4) {
      Place(8, TestRecord{x, 1, 27, x == 8 ? uint8_t(90) : NO_CHANGE,
                          x == 12 ? uint8_t(2) : NO_CHANGE});
    }
    SetPreference(Metronome, 0);
    ClearMuteBoxes();
  }
  void TearDown() override {
    StopCommand();
    TheTransport().playing = false;
    ResetPreferencesToDefaults();
    SoundShutdown();
  }
  static void Place(int track, TestRecord record) {
    ASSERT_NE(PlaceRecord(TheSong(), track, record), nullptr);
  }
  // A mixer and voices as loading the song leaves them.
  static void FreshVoices() {
    ASSERT_TRUE(SoundInitOffline(48000));
    ASSERT_TRUE(LoadWaveTable());
    RebuildSongVoices(TheSong().info);
  }
  static std::vector<int16_t> Frames(size_t frames) {
    std::vector<int16_t> out(2 * frames);
    SoundMixer()->Render(out.data(), frames);
    return out;
  }
  // Play from step 0 and what it sounds like.
  static std::vector<int16_t> PlayFromTheStart() {
    OnPlayerBarCommand(CMD_PLAYER_START);
    OnPlayerBarCommand(CMD_PLAYER_PLAY);
    std::vector<int16_t> heard = Frames(HEARD_FRAMES);
    OnPlayerBarCommand(CMD_PLAYER_STOP);
    return heard;
  }

  RecordingUi ui;
};

struct Before {
  const char* what;
  std::function<void()> act;
};

TEST_F(Replay, PlayAfterWhatCameBeforeSoundsAsTheFirstPlay) {
  const Before cases[] = {
      {"a playback stopped in the middle of held notes",
       [] {
         OnPlayerBarCommand(CMD_PLAYER_PLAY);
         Frames(FRAMES_PER_STEP * 13 + 777);
         OnPlayerBarCommand(CMD_PLAYER_STOP);
       }},
      {"a playback stopped in the middle of a pipi burst",
       [] {
         OnPlayerBarCommand(CMD_PLAYER_PLAY);
         Frames(FRAMES_PER_STEP * 2 + 100);
         OnPlayerBarCommand(CMD_PLAYER_STOP);
       }},
      {"a whole playback that rang out", [] { PlayFromTheStart(); }},
      {"previews of placed notes",
       [] {
         PreviewNote(40, 0, 1000, 100);
         PreviewNote(27, 8, 1000, 100);
         Frames(48000);
       }},
  };
  FreshVoices();
  const std::vector<int16_t> first = PlayFromTheStart();
  ASSERT_TRUE(std::any_of(first.begin(), first.end(), [](int16_t s) { return s != 0; }));
  for (const Before& before : cases) {
    FreshVoices();
    before.act();
    Frames(FRAMES_PER_STEP * 7);  // a while later
    std::vector<int16_t> again = PlayFromTheStart();
    size_t differing = 0;
    for (size_t i = 0; i < first.size(); ++i) differing += first[i] != again[i];
    EXPECT_EQ(differing, 0u) << "after " << before.what;
  }
}

}  // namespace
