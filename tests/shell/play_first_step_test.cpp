// Play sounds at once: the step at the view's left edge plays in the first
// block the mixer renders after the player bar's Play, and every later step
// keeps its place, one wait after the one before.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "model/song.h"
#include "shell/mute_boxes.h"
#include "shell/player.h"
#include "shell/preference_setters.h"
#include "shell/program_context.h"
#include "shell_test_support.h"
#include "sound/mixer.h"
#include "sound/song_voices.h"
#include "sound/sound_device.h"
#include "sound/transport.h"
#include "sound/voices.h"
#include "support/song_fixture.h"
#include "view/geometry.h"
#include "view/view_state.h"

namespace {

constexpr uint32_t RATE = 48000;
constexpr size_t BLOCK_FRAMES = 256;  // a sound card's buffer, shorter than any wait below
constexpr int32_t LOOP_END = 64;
// How far into its first frames a voice may still be at a zero crossing.
constexpr size_t ONSET_SLACK_FRAMES = 64;

struct FirstStepCase {
  const char* name;
  int wait;
  int32_t view_step;  // the step at the view's left edge when Play is pressed
  int track;
  int32_t steps_after_view;  // where the only note lies, counted from view_step
};

void PrintTo(const FirstStepCase& c, std::ostream* os) { *os << c.name; }

const FirstStepCase FIRST_STEP_CASES[] = {
    {"AMelodyNoteAtTheStartAtWait40", 40, 0, 0, 0},
    {"AMelodyNoteAtTheStartAtWait128", 128, 0, 3, 0},
    {"AMelodyNoteAtTheStartAtWait500", 500, 0, 7, 0},
    {"ADrumAtTheStartAtWait128", 128, 0, 9, 0},
    {"ANoteWherePlayingFromAPositionBegins", 128, 20, 1, 0},
    {"ADrumWherePlayingFromAPositionBegins", 40, 33, 12, 0},
    {"TheSecondStepOneWaitAfterTheFirst", 128, 0, 0, 1},
    {"TheFifthStepFromAPositionFourWaitsLater", 40, 12, 2, 4},
    {"ALongWaitsSecondStep", 500, 8, 10, 1},
};

class PlayFirstStep : public ::testing::TestWithParam<FirstStepCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SoundInitOffline(RATE));
    ASSERT_TRUE(LoadWaveTable());
    FreshProgramContext();
    Song& song = TheSong();
    song.info.loop_start = 0;
    song.info.loop_end = LOOP_END;
    ClearMuteBoxes();
    SetPreference(Metronome, 0);
  }
  void TearDown() override {
    StopCommand();
    TheTransport().playing = false;
    TheView().view_scroll.scroll_x = 0;
    ResetPreferencesToDefaults();
    SoundShutdown();
  }

  RecordingUi ui;
};

TEST_P(PlayFirstStep, SoundsInTheFirstBlockOrWhereItsStepFalls) {
  const FirstStepCase& c = GetParam();
  Song& song = TheSong();
  song.info.wait = uint16_t(c.wait);
  const int32_t note_step = c.view_step + c.steps_after_view;
  ASSERT_NE(PlaceRecord(song, c.track, TestRecord{note_step, 2, 40, 200, 6}), nullptr);
  RebuildSongVoices(song.info);
  TheView().view_scroll.scroll_x = c.view_step;

  PlayCommand();
  ASSERT_TRUE(TheTransport().playing);
  const uint64_t step_frames = uint64_t(RATE) * uint64_t(c.wait) / 1000;
  const size_t frames = size_t(step_frames * uint64_t(c.steps_after_view)) + 4 * BLOCK_FRAMES;
  std::vector<int16_t> out(2 * frames);
  for (size_t done = 0; done < frames; done += BLOCK_FRAMES) {
    SoundMixer()->Render(out.data() + 2 * done, std::min(BLOCK_FRAMES, frames - done));
  }

  const auto audible = std::find_if(out.begin(), out.end(), [](int16_t s) { return s != 0; });
  const size_t first_frame = size_t(audible - out.begin()) / 2;
  ASSERT_LT(first_frame, frames) << "nothing sounded";
  const size_t due = size_t(step_frames * uint64_t(c.steps_after_view));
  EXPECT_GE(first_frame, due) << "sounded before its step";
  EXPECT_LT(first_frame, due + ONSET_SLACK_FRAMES);
  if (c.steps_after_view == 0) {
    EXPECT_LT(first_frame, BLOCK_FRAMES) << "not in the first block";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayFirstStep, ::testing::ValuesIn(FIRST_STEP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
