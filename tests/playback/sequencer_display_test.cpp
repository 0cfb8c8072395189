// What the step hands to the user interface, and the metronome.
#include "sequencer_recorder.h"

namespace {

using Calls = std::vector<std::string>;

TEST_F(SequencerTest, MetronomeClicksOnMeasuresAndBeats) {
  Metronome = 1;
  recorder_.record_releases = false;
  SeekPlayPosition(0);
  Ticks(33);
  Calls expected;
  for (int s = 0; s <= 32; s += 4)
    expected.push_back(std::to_string(s) + (s % 16 == 0 ? " METRO01" : " METRO02"));
  EXPECT_EQ(Recorded(), expected);
}

TEST_F(SequencerTest, MetronomeIsSilentBelowWaitEightOrWhenOff) {
  struct Case {
    int metronome, wait;
    size_t clicks;
  };
  for (Case c : {Case{1, 7, 0}, Case{1, 8, 2}, Case{0, 128, 0}}) {
    SetUp();
    Metronome = c.metronome;
    song_.info.wait = uint16_t(c.wait);
    recorder_.record_releases = false;
    SeekPlayPosition(0);
    Ticks(8);
    EXPECT_EQ(Recorded().size(), c.clicks) << "wait " << c.wait;
  }
}

TEST_F(SequencerTest, MeasureDisplayChangesOnlyWithItsText) {
  song_.info.beats_per_measure = 3;
  song_.info.steps_per_beat = 2;
  SeekPlayPosition(5);
  uint32_t before = TheTransport().playback_display.PositionChanges();
  Ticks(1);  // step 5: measure 0, step 5
  EXPECT_EQ(TheTransport().playback_display.Measure(), 0);
  EXPECT_EQ(TheTransport().playback_display.StepInMeasure(), 5);
  Ticks(1);  // step 6: measure 1, step 0
  EXPECT_EQ(TheTransport().playback_display.Measure(), 1);
  EXPECT_EQ(TheTransport().playback_display.StepInMeasure(), 0);
  EXPECT_EQ(TheTransport().playback_display.PositionChanges() - before, 2u);
  song_.info.loop_start = 6;
  song_.info.loop_end = 7;
  SeekPlayPosition(6);
  uint32_t settled = TheTransport().playback_display.PositionChanges();
  Ticks(3);  // the same step again and again: the texts do not change
  EXPECT_EQ(TheTransport().playback_display.PositionChanges(), settled);
}

TEST_F(SequencerTest, SmoothFollowIsThrottledToEightMilliseconds) {
  SmoothScroll = 1;
  SeekPlayPosition(0);
  std::vector<int32_t> follows;
  for (int i = 0; i < 8; ++i) {
    SequencerTick();
    int32_t x;
    if (TheTransport().playback_display.TakeFollow(&x)) follows.push_back(x);
    fake_milliseconds += 3;  // steps every 3 ms: a follow at most every third step
  }
  EXPECT_EQ(follows, (std::vector<int32_t>{0, 3, 6}));
}

TEST_F(SequencerTest, FollowWithoutSmoothScrollOnlyAtMeasureStarts) {
  SmoothScroll = 0;
  song_.info.loop_start = 16;
  song_.info.loop_end = 33;  // step 32 starts a measure, but it is the last before the loop end
  SeekPlayPosition(0);
  std::vector<int32_t> follows;
  for (int i = 0; i < 40; ++i) {
    SequencerTick();
    int32_t x;
    if (TheTransport().playback_display.TakeFollow(&x)) follows.push_back(x);
    fake_milliseconds += 100;
  }
  EXPECT_EQ(follows, (std::vector<int32_t>{0, 16, 16}));
}

TEST_F(SequencerTest, FollowAtTheLoopEndShowsTheLoopStart) {
  SmoothScroll = 1;
  song_.info.loop_start = 2;
  song_.info.loop_end = 4;
  SeekPlayPosition(4);  // a seek to the loop end itself: the step shows the loop start
  SequencerTick();
  int32_t x = -1;
  ASSERT_TRUE(TheTransport().playback_display.TakeFollow(&x));
  EXPECT_EQ(x, 2);
  EXPECT_FALSE(TheTransport().playback_display.TakeFollow(&x));
}

}  // namespace
