/*
 * Exercises the operation behind the track menus: an amount, a track choice and an op code applied
 * to the song's records. Some tests call ApplyToTracks directly; others take the triple from the
 * command table through Run, which ties the menu commands to the same path. Which records change
 * depends on the track choice, on the selection held in TheSelection(), on AlwaysCurrent and on
 * the loop end, so each test sets what it needs of these before applying.
 */
#include "edit/apply_to_tracks.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "edit/edit_commands.h"
#include "edit/selection.h"
#include "edit_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"

namespace {

// The defaults are the untouched note, so an expected record spells out just the fields an
// operation changed.
TestRecord At(int32_t x, int key = 40, int volume = 200, int pan = 6) {
  return TestRecord{x, 1, uint8_t(key), uint8_t(volume), uint8_t(pan)};
}

class ApplyToTracksTest : public EditTest {
 protected:
  // Every track gets records at steps 0, 100 and 200.
  void FillAllTracks() {
    for (int t = 0; t < TRACK_COUNT; ++t) FillTrack(*song, t, {At(0), At(100), At(200)});
  }
  // Takes the same three values a menu command carries, so a wrong entry in the command table
  // fails here too.
  void Run(const TrackOperation& c) {
    ApplyToTracks(*song, c.amount, c.which, c.op);
    EXPECT_LISTS_VALID();
  }
  std::vector<int> Keys(int track) const {
    std::vector<int> out;
    for (const TestRecord& r : TrackRecords(*song, track)) out.push_back(r.key);
    return out;
  }
  std::vector<int> Pans(int track) const {
    std::vector<int> out;
    for (const TestRecord& r : TrackRecords(*song, track)) out.push_back(r.pan);
    return out;
  }
};

TEST_F(ApplyToTracksTest, NothingWhilePlayingOrForAmountZero) {
  FillAllTracks();
  song->current_track = 3;
  TheTransport().playing = true;
  ApplyToTracks(*song, 1, ALL_TRACKS, OP_TRANSPOSE);
  // Playback must be off again for the next two calls, or the refusal while playing would hide
  // whether an amount of 0 does nothing by itself.
  TheTransport().playing = false;
  ApplyToTracks(*song, 0, ALL_TRACKS, OP_TRANSPOSE);
  ApplyToTracks(*song, 0, CURRENT_TRACK, OP_PAN);
  EXPECT_LISTS_VALID();
  for (int t = 0; t < TRACK_COUNT; ++t) EXPECT_EQ(Keys(t), (std::vector<int>{40, 40, 40}));
  EXPECT_EQ(host.renders, 0);
  EXPECT_EQ(host.note_area_repaints, 0);
}

// A choice of 0 or more is a track index, whatever the current track is. Negative values name
// groups, and one without a meaning of its own falls back to the melody tracks, as -9 does even
// with drum track 12 current.
TEST_F(ApplyToTracksTest, WhichTracks) {
  struct Case {
    int which;
    int current;
    int first, last;
  };
  const Case cases[] = {
      {5, 0, 5, 5},
      {12, 0, 12, 12},
      {MELODY_TRACKS, 9, 0, 7},
      {DRUM_TRACKS, 0, 8, 15},
      {ALL_TRACKS, 0, 0, 15},
      {CURRENT_TRACK, 11, 11, 11},
      {-9, 12, 0, 7},  // any other negative
  };
  for (const Case& c : cases) {
    song->Reset();
    FillAllTracks();
    song->current_track = static_cast<int8_t>(c.current);
    ApplyToTracks(*song, 2, c.which, OP_TRANSPOSE);
    EXPECT_LISTS_VALID();
    for (int t = 0; t < TRACK_COUNT; ++t) {
      const int key = t >= c.first && t <= c.last ? 42 : 40;
      EXPECT_EQ(Keys(t), (std::vector<int>{key, key, key}))
          << "which " << c.which << " track " << t;
    }
  }
  EXPECT_GT(host.renders, 0);
  // The counters run on over the whole loop, so this compares totals: one repaint of the note area
  // for each render.
  EXPECT_EQ(host.note_area_repaints, host.renders);
}

TEST_F(ApplyToTracksTest, OpCodes) {
  struct Case {
    int amount, op;
    TestRecord after;
  };
  // The scale works in 128ths: 200 x 144 / 128 = 225 and 200 x 112 / 128 = 175. Pan amount 254
  // mirrors around 6, which leaves a pan of 6 where it was. The sign of an amount picks the
  // direction and the low 8 bits of its size the distance, so 300 moves by 44: 40 + 44 = 84, while
  // 40 - 44 stops at 0.
  const Case cases[] = {
      {-12, OP_TRANSPOSE, At(0, 28)},
      {5, OP_VOLUME_STEP, At(0, 40, 205)},
      {-5, OP_VOLUME_STEP, At(0, 40, 195)},
      {1, OP_PAN, At(0, 40, 200, 7)},
      {254, OP_PAN, At(0, 40, 200, 6)},
      {144, OP_VOLUME_SCALE, At(0, 40, 225)},
      {112, OP_VOLUME_SCALE, At(0, 40, 175)},
      {1, 70, At(0, 40, 99)},          // a curve: the track's default volume
      {1, 5, At(0)},                   // not an op
      {-300, OP_TRANSPOSE, At(0, 0)},  // 300 keeps its low 8 bits, 44
      {300, OP_TRANSPOSE, At(0, 84)},
  };
  for (const Case& c : cases) {
    song->Reset();
    song->default_volume[0] = 99;
    FillTrack(*song, 0, {At(0)});
    ApplyToTracks(*song, c.amount, CURRENT_TRACK, c.op);
    EXPECT_LISTS_VALID();
    // The whole record is compared, so an op that also touched another field would fail.
    EXPECT_EQ(TrackRecords(*song, 0), std::vector<TestRecord>{c.after})
        << "amount " << c.amount << " op " << c.op;
  }
}

TEST_F(ApplyToTracksTest, VolumeEventOpsAddAndClearEvents) {
  FillTrack(*song, 0, {TestRecord{8, 4, 36, 200, 6}});
  ApplyToTracks(*song, 1, CURRENT_TRACK, OP_FIRST_EVENTS + 1);
  EXPECT_LISTS_VALID();
  // The note of 4 steps now has three volume events behind it; the second op takes them out again
  // and leaves the note at step 8.
  EXPECT_EQ(Volumes(0), (std::vector<int>{200, 199, 186, 116}));
  ApplyToTracks(*song, 1, CURRENT_TRACK, OP_FIRST_EVENTS + 20);
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackSteps(*song, 0), std::vector<int32_t>{8});
}

TEST_F(ApplyToTracksTest, AllTracksSelectionTakesTheCurrentGroupOnlyUnderAlwaysCurrent) {
  struct Case {
    int command;  // the drum tracks' Volume Up, by menu or by key
    int always_current;
    bool melody_changes;  // otherwise the drum tracks change
  };
  // Both commands belong to the drum tracks and the current track is a melody track. With
  // AlwaysCurrent set, the all-tracks selection is applied to the current track's group, so the
  // melody tracks change instead.
  const Case cases[] = {{CMD_DRUM_VOLUME_UP, 1, true}, {CMD_DRUM_VOLUME_UP_KEY, 0, false}};
  for (const Case& c : cases) {
    song->Reset();
    FillAllTracks();
    song->current_track = 2;
    TheSelection().sel_track = 2;
    TheSelection().sel_all_tracks = 1;
    // Of the steps 0, 100 and 200 only 100 lies in this range, so just the middle volume goes from
    // 200 to 205.
    TheSelection().sel_start() = 50;
    TheSelection().sel_end() = 150;
    AlwaysCurrent = c.always_current;
    Run(*FindCommand(c.command)->operation);
    for (int t = 0; t < TRACK_COUNT; ++t) {
      const bool changes = (t < MELODY_TRACK_COUNT) == c.melody_changes;
      EXPECT_EQ(Volumes(t), (std::vector<int>{200, changes ? 205 : 200, 200}))
          << "AlwaysCurrent " << c.always_current << ", track " << t;
    }
  }
}

// Both ends of the selection are inclusive: the record at 200 moves with the one at 100, and step
// 0 keeps its pan.
TEST_F(ApplyToTracksTest, SelectionOnTheCurrentTrackNarrowsTheRange) {
  FillAllTracks();
  song->current_track = 5;
  TheSelection().sel_track = 5;
  TheSelection().sel_start() = 100;
  TheSelection().sel_end() = 200;
  Run(*FindCommand(CMD_PAN_RIGHT)->operation);
  EXPECT_EQ(Pans(5), (std::vector<int>{6, 7, 7}));
}

TEST_F(ApplyToTracksTest, SelectionOnAnotherTrackAppliesToTheWholeSong) {
  const int32_t song_end = 16 * 16384 - 1;  // steps per measure x loop end - 1
  FillTrack(*song, 5, {At(0), At(100), At(song_end), At(song_end + 1)});
  song->current_track = 5;
  TheSelection().sel_track = 3;
  // Had this selection been used, only the record at 100 would change. The range is 0 to 262143
  // instead, so the record one step further keeps pan 6.
  TheSelection().sel_start() = 100;
  TheSelection().sel_end() = 100;
  Run(*FindCommand(CMD_PAN_RIGHT)->operation);  // Pan Right of the current track
  EXPECT_EQ(Pans(5), (std::vector<int>{7, 7, 7, 6}));
}

TEST_F(ApplyToTracksTest, ALongLoopReachesTheLastStep) {
  // 16 steps per measure times this loop end is far past 32 bits.
  song->info.loop_end = 1 << 30;
  // 16 x 2^30 is 2^34, whose low 32 bits are 0; a wrapped end would be -1 and no record would
  // change. The end has to stop at the largest step, 2147483647, instead.
  FillTrack(*song, 0, {At(0), At(2'000'000'000), At(2'147'483'647)});
  Run(*FindCommand(CMD_TRANSPOSE_UP)->operation);
  EXPECT_EQ(Keys(0), (std::vector<int>{41, 41, 41}));
}

// A loop end of 0 already puts the end of the range at -1, ahead of the first step, so no record
// may change.
TEST_F(ApplyToTracksTest, NoSongRangeBeforeTheLoopEnd) {
  // 16 x -268435455 - 1 has 15 in its low 32 bits: a wrapped end would reach step 5.
  for (int32_t loop_end : {0, -1, -268'435'455, INT32_MIN}) {
    song->Reset();
    song->info.loop_end = loop_end;
    FillTrack(*song, 0, {At(0), At(5)});
    Run(*FindCommand(CMD_TRANSPOSE_UP)->operation);
    EXPECT_EQ(Keys(0), (std::vector<int>{40, 40})) << "loop end " << loop_end;
  }
}

}  // namespace
