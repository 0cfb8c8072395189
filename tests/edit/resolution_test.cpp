/*
 * Checks that changing a song's resolution multiplies or divides record steps, held lengths, loop
 * points and steps per beat by a factor, while the wait moves the other way. Tests fill tracks of
 * the fixture's song, run one change and compare the records and song info that remain; the host
 * fields show what the view and the player were told. RunResolutionChange is the command's way
 * into the same change and also rewinds, seeks and repaints.
 */
#include "edit/resolution.h"

#include <vector>

#include <gtest/gtest.h>

#include "edit/edit_commands.h"
#include "edit_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"

namespace {

using Records = std::vector<TestRecord>;

TestRecord At(int32_t x, int length, int key = 36) {
  return TestRecord{x, uint8_t(length), uint8_t(key), 200, 6};
}
// An event carries no key, which is how the trimming and stretching code can tell it from a note;
// its length stays 1 at any factor.
TestRecord Event(int32_t x) { return TestRecord{x, 1, NO_CHANGE, 100, NO_CHANGE}; }

using ResolutionTest = EditTest;

TEST_F(ResolutionTest, IncreaseToTwice) {
  song->info.loop_start = 16;
  song->info.loop_end = 64;
  FillTrack(*song, 0, {At(3, 2)});
  FillTrack(*song, 8, {At(5, 1)});
  EXPECT_TRUE(IncreaseResolution(*song, 2));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 0), Records{At(6, 4)});
  EXPECT_EQ(TrackRecords(*song, 8), Records{At(10, 1)});
  // The product of wait and steps per beat stays the same: 128 * 4 = 64 * 8 = 512, so a beat lasts
  // as long as before.
  EXPECT_EQ(song->info.wait, 64);
  EXPECT_EQ(song->info.steps_per_beat, 8);
  EXPECT_EQ(song->info.beats_per_measure, 4);
  EXPECT_EQ(song->info.loop_start, 32);
  EXPECT_EQ(song->info.loop_end, 128);
  EXPECT_EQ(host.scroll_x_max, 4 * 8 * 1024);
  EXPECT_EQ(host.grid_beats, 4);
  EXPECT_EQ(host.grid_steps, 8);
}

TEST_F(ResolutionTest, IncreaseKeepsLengthsWhereTheyAreNotHeldTones) {
  song->info.tracks[1].pipi = 1;
  // The first length would become 300, but a length is one byte, so it stops at 255. The event
  // moves to step 3, inside that note, without cutting it short.
  FillTrack(*song, 0, {At(0, 100), Event(1), At(200, 3)});
  FillTrack(*song, 1, {At(0, 3)});
  FillTrack(*song, 9, {At(0, 3)});
  EXPECT_TRUE(IncreaseResolution(*song, 3));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 0), (Records{At(0, 255), Event(3), At(600, 9)}));  // not 300
  EXPECT_EQ(TrackRecords(*song, 1), Records{At(0, 3)});                            // pipi
  EXPECT_EQ(TrackRecords(*song, 9), Records{At(0, 3)});                            // drum
}

TEST_F(ResolutionTest, IncreaseTrimsNotesItStretchedIntoTheNext) {
  // 150 * 2 is first held to 255, which still reaches past the next note, now at step 200, so the
  // length is cut to 200.
  FillTrack(*song, 0, {At(0, 150), At(100, 2)});
  EXPECT_TRUE(IncreaseResolution(*song, 2));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 0), (Records{At(0, 200), At(200, 4)}));
}

TEST_F(ResolutionTest, IncreaseDropsRecordsWhoseStepWouldNotFit32Bits) {
  song->info.loop_end = 1'000'000'000;
  // Times 3, the outer steps become -2.4 and 2.4 billion, outside int32_t, while 700,000,000
  // becomes 2.1 billion and still fits. Dropped records return to the pool, whereas the loop end
  // is clamped instead.
  FillTrack(*song, 0, {At(-800'000'000, 1), At(5, 2), At(700'000'000, 1), At(800'000'000, 1)});
  FillTrack(*song, 9, {At(2'000'000'000, 1)});
  EXPECT_TRUE(IncreaseResolution(*song, 3));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 0), (Records{At(15, 6), At(2'100'000'000, 3)}));
  EXPECT_TRUE(TrackRecords(*song, 9).empty());
  EXPECT_EQ(FreeRecords(0), NOTES_PER_TRACK - 2);
  EXPECT_EQ(song->info.loop_end, 2'147'483'647);
}

TEST_F(ResolutionTest, WaitAndStepsPerBeatClamps) {
  struct Case {
    bool increase;
    int factor;
    int wait, steps_per_beat;
    int wait_after, steps_after;
  };
  // Steps per beat keep their old value when the result is 0 or exceeds a byte, yet the wait still
  // changes. 40,000 * 2 = 80,000 wraps to 80,000 - 65,536 = 14,464.
  const Case cases[] = {
      {true, 3, 2, 4, 1, 12},        // a wait of 0 becomes 1
      {true, 2, 128, 200, 64, 200},  // 400 steps per beat do not fit
      {true, 1, 128, 4, 128, 4},       {false, 2, 128, 4, 256, 2},
      {false, 2, 40'000, 4, 14464, 2},  // the wait keeps its low 16 bits
      {false, 3, 100, 2, 300, 2},       // 0 steps per beat do not fit
      {false, 2, 100, 1, 200, 1},
  };
  for (const Case& c : cases) {
    song->Reset();
    song->info.wait = uint16_t(c.wait);
    song->info.steps_per_beat = uint8_t(c.steps_per_beat);
    EXPECT_TRUE(c.increase ? IncreaseResolution(*song, c.factor)
                           : ReduceResolution(*song, c.factor));
    EXPECT_EQ(song->info.wait, c.wait_after) << c.factor << " " << c.wait;
    EXPECT_EQ(song->info.steps_per_beat, c.steps_after) << c.factor << " " << c.steps_per_beat;
  }
}

TEST_F(ResolutionTest, ReduceToHalfRemovesRecordsOffTheGrid) {
  // Only steps divisible by the factor survive: 3 and 5 go, 6 becomes 3. The length 3 / 2 rounds
  // down to 1.
  FillTrack(*song, 0, {At(0, 4), At(3, 1), At(6, 3)});
  FillTrack(*song, 10, {At(2, 1), Event(5), Event(8)});
  EXPECT_TRUE(ReduceResolution(*song, 2));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 0), (Records{At(0, 2), At(3, 1)}));
  EXPECT_EQ(TrackRecords(*song, 10), (Records{At(1, 1), Event(4)}));  // drums and events too
  EXPECT_EQ(FreeRecords(0), NOTES_PER_TRACK - 2);
}

TEST_F(ResolutionTest, ReduceNeverLeavesALengthOfZero) {
  // 2 / 3 rounds down to 0 and is raised to 1; 255 / 3 is exactly 85.
  FillTrack(*song, 0, {At(9, 2), At(12, 255)});
  EXPECT_TRUE(ReduceResolution(*song, 3));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 0), (Records{At(3, 1), At(4, 85)}));
}

TEST_F(ResolutionTest, ReduceWithOneStepPerBeat) {
  song->info.steps_per_beat = 1;
  song->info.loop_start = 5;
  song->info.loop_end = 64;
  FillTrack(*song, 0, {At(0, 1), At(4, 2)});
  EXPECT_TRUE(ReduceResolution(*song, 2));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 0), (Records{At(0, 1), At(2, 1)}));
  // Loop points round down, 5 / 2 = 2, and are kept even when off the new grid, unlike records.
  EXPECT_EQ(song->info.loop_start, 2);
  EXPECT_EQ(song->info.loop_end, 32);
  EXPECT_EQ(song->info.wait, 256);
  EXPECT_EQ(song->info.steps_per_beat, 1);
  EXPECT_EQ(host.scroll_x_max, 4 * 1 * 1024);
}

TEST_F(ResolutionTest, FactorsThatAreRefused) {
  FillTrack(*song, 0, {At(3, 2)});
  // Increase refuses 0 but accepts 1, as the clamp cases show; reduce refuses 1. A refusal must
  // leave the song and the grid untouched.
  EXPECT_FALSE(IncreaseResolution(*song, 0));
  EXPECT_FALSE(ReduceResolution(*song, 1));
  EXPECT_EQ(TrackRecords(*song, 0), Records{At(3, 2)});
  EXPECT_EQ(song->info.wait, 128);
  EXPECT_EQ(host.grid_rebuilds, 0);
}

TEST_F(ResolutionTest, CommandPutsTheViewAndThePlayerBackAtTheStart) {
  FillTrack(*song, 0, {At(9, 2)});
  RunResolutionChange(*song, *FindCommand(CMD_REDUCE_TO_THIRD)->resolution);
  EXPECT_EQ(TrackRecords(*song, 0), Records{At(3, 1)});
  EXPECT_EQ(host.scroll_x, 0);
  EXPECT_EQ(host.seek_position, 0);
  EXPECT_EQ(host.focus_requests, 1);
  EXPECT_EQ(host.renders, 1);
  EXPECT_EQ(host.note_area_repaints, 1);
  EXPECT_EQ(host.wait_shown, 384);
}

}  // namespace
