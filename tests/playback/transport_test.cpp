// The transport returns to its start state: what a playback leaves in it
// (position, cursors, sounding notes, the follow throttle, the posted texts)
// must not reach the next test or the next song.
#include "sequencer_recorder.h"

namespace {

TEST_F(SequencerTest, TransportResetLeavesNothingOfAPlayback) {
  SmoothScroll = 1;
  Place(0, 2, 8, 40);
  Place(1, 3, 8, 41);
  Place(8, 4, 1, 5);
  song_.info.loop_start = 2;
  SeekPlayPosition(2);
  TheTransport().playing = true;
  Ticks(3);
  Transport& transport = TheTransport();
  ASSERT_NE(transport.remaining_length[0], 0);
  ASSERT_NE(transport.loop_start_cursor[0], nullptr);

  transport.Reset();

  EXPECT_FALSE(transport.playing);
  EXPECT_EQ(transport.play_position.load(), 0);
  for (int t = 0; t < TRACK_COUNT; ++t) {
    EXPECT_EQ(transport.play_cursor[t], nullptr) << "track " << t;
    EXPECT_EQ(transport.loop_start_cursor[t], nullptr) << "track " << t;
  }
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t)
    EXPECT_EQ(transport.remaining_length[t], 0) << "track " << t;
  EXPECT_EQ(transport.loop_start_of_cursors, 0);
  EXPECT_EQ(transport.sequencer_clock, &SteadyMilliseconds);
  EXPECT_EQ(transport.playback_display.Measure(), 0);
  EXPECT_EQ(transport.playback_display.StepInMeasure(), 0);
  EXPECT_EQ(transport.playback_display.PositionChanges(), 0u);
  int32_t follow = -1;
  EXPECT_FALSE(transport.playback_display.TakeFollow(&follow))
      << "a follow request left over: " << follow;

  // The throttle forgot the last follow: the first step of the next playback
  // follows at once, even within the throttle's time of the last one.
  transport.sequencer_clock = FakeClock;
  SeekPlayPosition(5);
  Ticks(1);
  EXPECT_TRUE(transport.playback_display.TakeFollow(&follow));
  EXPECT_EQ(follow, 5);
}

}  // namespace
