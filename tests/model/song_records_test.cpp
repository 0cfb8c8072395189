/*
 * Checks the operations on a track's records: removing, searching, counting and finding a free
 * slot. Records live in a fixed pool per track and are linked in step order from the track's first
 * pointer; a length of 0 marks a slot as free. The tests fill tracks through the fixture helpers,
 * run one operation and then compare steps, links or counts, often ending with SongListsAreValid.
 * The last test turns to that checker itself and breaks a list on purpose.
 */
#include <vector>

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "model/song.h"
#include "support/song_fixture.h"
#include "support/song_invariants.h"

namespace {

// EnablePressNoteStretch is a global that changes what RemoveNoteAt does, so each test starts with
// it off, and TearDown restores the defaults for whatever test runs next.
class SongRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    song = MakeResetSong();
    EnablePressNoteStretch = 0;
  }
  void TearDown() override { ResetPreferencesToDefaults(); }

  std::unique_ptr<Song> song;
};

TEST_F(SongRecordsTest, EmptyTrackHasNothingToFindOrRemove) {
  EXPECT_FALSE(song->RemoveNoteAt(0, 36));
  EXPECT_FALSE(song->RemoveRecordAt(0));
  EXPECT_EQ(song->CountRecords(0), 0);
  for (int32_t x : {0, 1, 100, 16383}) {
    EXPECT_EQ(song->FindTrackWithNoteAt(x, 36, 0), -1) << x;
    EXPECT_EQ(song->HeadDistanceAt(x, 4), -1) << x;
  }
}

TEST_F(SongRecordsTest, RemoveRecordAtOnlyTakesTheRecordAtThatStep) {
  FillTrack(*song, 0, {{.x = 4}, {.x = 8}});
  EXPECT_FALSE(song->RemoveRecordAt(6));
  EXPECT_EQ(TrackSteps(*song, 0), (std::vector<int32_t>{4, 8}));

  EXPECT_TRUE(song->RemoveRecordAt(8));
  EXPECT_EQ(TrackSteps(*song, 0), (std::vector<int32_t>{4}));
  // Removing the last record must also cut the link of the one before it, or the list would run on
  // into a freed slot.
  EXPECT_EQ(song->info.tracks[0].first->next, nullptr);
  EXPECT_TRUE(SongListsAreValid(*song));
}

TEST_F(SongRecordsTest, RemovingTheFirstRecordMakesTheSecondTheHead) {
  FillTrack(*song, 0, {{.x = 4}, {.x = 8}, {.x = 12}});
  // Taken before the removal: records don't move in the pool, so the same pointer must become the
  // head.
  Note* second = song->info.tracks[0].first->next;
  EXPECT_TRUE(song->RemoveRecordAt(4));
  EXPECT_EQ(song->info.tracks[0].first, second);
  EXPECT_EQ(second->prev, nullptr);
  EXPECT_TRUE(SongListsAreValid(*song));
}

TEST_F(SongRecordsTest, RemovingAMiddleRecordJoinsItsNeighbours) {
  FillTrack(*song, 0, {{.x = 4}, {.x = 8}, {.x = 12}});
  Note* removed = song->info.tracks[0].first->next;
  EXPECT_TRUE(song->RemoveRecordAt(8));
  EXPECT_EQ(TrackSteps(*song, 0), (std::vector<int32_t>{4, 12}));
  // A freed record keeps its values and its old links until it is taken again.
  EXPECT_EQ(removed->length, 0);
  EXPECT_EQ(removed->x, 8);
  EXPECT_NE(removed->prev, nullptr);
  EXPECT_TRUE(SongListsAreValid(*song));
}

TEST_F(SongRecordsTest, RemoveRecordAtTakesPanVolumeEventsToo) {
  FillTrack(*song, 0, {{.x = 3, .length = 1, .key = NO_CHANGE, .volume = 100}});
  // The event holds NO_CHANGE in place of a key, so a search by key passes over it, while
  // RemoveRecordAt looks at the step alone.
  EXPECT_FALSE(song->RemoveNoteAt(3, 36));
  EXPECT_TRUE(song->RemoveRecordAt(3));
  EXPECT_EQ(song->CountRecords(0), 0);
}

TEST_F(SongRecordsTest, RecordOperationsWorkOnTheCurrentTrackOnly) {
  FillTrack(*song, 3, {{.x = 5}});
  EXPECT_FALSE(song->RemoveRecordAt(5));
  song->current_track = 3;
  EXPECT_TRUE(song->RemoveRecordAt(5));
}

TEST_F(SongRecordsTest, RemoveNoteAtNeedsTheSameKey) {
  FillTrack(*song, 0, {{.x = 2, .length = 4, .key = 40}});
  EXPECT_FALSE(song->RemoveNoteAt(2, 41));
  EXPECT_FALSE(song->RemoveNoteAt(3, 40));  // inside the note, not at its start
  EXPECT_EQ(song->CountRecords(0), 1);
  EXPECT_TRUE(song->RemoveNoteAt(2, 40));
  EXPECT_EQ(song->CountRecords(0), 0);
  EXPECT_TRUE(SongListsAreValid(*song));
}

TEST_F(SongRecordsTest, PressNoteStretchShortensUntilTheNoteIsGone) {
  EnablePressNoteStretch = 1;
  FillTrack(*song, 0, {{.x = 2, .length = 3, .key = 40}});
  // With stretching on, each call takes one step off the note and still returns true: 3 becomes 2,
  // then 1, and the third call removes the record. The fourth finds nothing.
  EXPECT_TRUE(song->RemoveNoteAt(2, 40));
  EXPECT_TRUE(song->RemoveNoteAt(2, 40));
  ASSERT_EQ(song->CountRecords(0), 1);
  EXPECT_EQ(song->info.tracks[0].first->length, 1);
  EXPECT_TRUE(song->RemoveNoteAt(2, 40));
  EXPECT_EQ(song->CountRecords(0), 0);
  EXPECT_FALSE(song->RemoveNoteAt(2, 40));
  EXPECT_TRUE(SongListsAreValid(*song));
}

// The preferred track is tried first, whatever its kind. If it has no matching note, the scan runs
// down from the highest track of the current track's kind, 7 to 0 for melody or 15 to 8 for drums.
// From track 0 with preferred track 1 and key 50 it therefore meets track 5 before track 2; from
// track 8 it meets 12 before 9.
TEST_F(SongRecordsTest, FindTrackWithNoteAtPrefersThenScansTheCurrentKindDownwards) {
  // Key 50 sounds at step 10 on melody tracks 2 and 5 and on drum tracks 9 and 12.
  for (int t : {2, 5, 9, 12}) FillTrack(*song, t, {{.x = 8, .length = 4, .key = 50}});
  FillTrack(*song, 1, {{.x = 10, .length = 1, .key = 51}});
  struct Case {
    int current;
    int preferred;
    uint8_t key;
    int32_t x;
    int expected;
  };
  const Case cases[] = {
      {0, 1, 50, 10, 5},    // preferred track has another key: highest melody track
      {0, 2, 50, 10, 2},    // preferred track wins
      {0, 9, 50, 10, 9},    // a preferred drum track is honoured even from a melody track
      {0, -1, 50, 10, 5},   // no preferred track
      {8, 1, 50, 10, 12},   // drum current track: only 15..8 are scanned
      {8, -1, 51, 10, -1},  // key only on a melody track
      {0, 1, 51, 10, 1},   {0, 1, 50, 12, -1},  // step 12 is past the notes (8 + 4)
      {0, 1, 50, 8, 5},    {0, 1, 50, 7, -1},
  };
  for (const Case& c : cases) {
    song->current_track = static_cast<int8_t>(c.current);
    EXPECT_EQ(song->FindTrackWithNoteAt(c.x, c.key, c.preferred), c.expected)
        << "current " << c.current << " preferred " << c.preferred << " key " << int{c.key}
        << " step " << c.x;
  }
}

TEST_F(SongRecordsTest, OnlyTheFirstCoveringRecordOfATrackCounts) {
  // A long note at 0 still covers step 5 when a shorter note starts there.
  FillTrack(*song, 4, {{.x = 0, .length = 20, .key = 30}, {.x = 5, .length = 2, .key = 31}});
  // The search within a track ends at the note from 0, whose key is 30, so the note with key 31 is
  // hidden even at its own first step.
  EXPECT_EQ(song->FindTrackWithNoteAt(5, 31, 4), -1);
  EXPECT_EQ(song->FindTrackWithNoteAt(5, 30, 4), 4);
}

// The span is returned as first and last step, both inside the note: start 8 and length 4 give 8
// to 11. Unlike FindTrackWithNoteAt, a real note on the preferred track is accepted without
// comparing its key.
TEST_F(SongRecordsTest, FindNoteSpanAt) {
  FillTrack(*song, 2, {{.x = 8, .length = 4, .key = 50}});
  FillTrack(*song, 3, {{.x = 9, .length = 2, .key = 60}});
  FillTrack(*song, 6, {{.x = 10, .length = 1, .key = NO_CHANGE, .pan = 3}});
  struct Case {
    int preferred;
    uint8_t key;
    int expected_track;
    int32_t first, last;
  };
  const Case cases[] = {
      {3, 50, 3, 9, 10},   // the preferred track's real note counts whatever its key
      {6, 50, 2, 8, 11},   // a pan/volume event on the preferred track does not
      {-1, 50, 2, 8, 11},  // no preferred track: scan for the key
      {-1, 61, -1, 0, 0},
  };
  for (const Case& c : cases) {
    // The value -7 shows whether the outputs were written; when no note is found they must stay as
    // the caller left them.
    int32_t first = -7, last = -7;
    const int track = song->FindNoteSpanAt(10, c.key, first, last, c.preferred);
    EXPECT_EQ(track, c.expected_track) << "preferred " << c.preferred;
    if (c.expected_track >= 0) {
      EXPECT_EQ(first, c.first) << "preferred " << c.preferred;
      EXPECT_EQ(last, c.last) << "preferred " << c.preferred;
    } else {
      EXPECT_EQ(first, -7);
      EXPECT_EQ(last, -7);
    }
  }
}

// The result is the number of steps from the covering note's start to x, or -1 if no note covers x
// or the distance exceeds max. The note at 10 with length 3 covers 10 to 12, so step 12 gives 2
// when max is 2 and -1 when max is 1. A max of -1 rejects even the start itself.
TEST_F(SongRecordsTest, HeadDistanceAt) {
  FillTrack(*song, 0, {{.x = 10, .length = 3}, {.x = 20, .length = 1}});
  struct Case {
    int32_t x;
    int max;
    int expected;
  };
  const Case cases[] = {
      {10, 0, 0},  {12, 2, 2}, {12, 1, -1},  // head too far behind
      {13, 5, -1},                           // past the note's end
      {9, 5, -1},  {20, 0, 0}, {21, 3, -1}, {10, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(song->HeadDistanceAt(c.x, c.max), c.expected) << "step " << c.x << " max " << c.max;
  }
}

TEST_F(SongRecordsTest, FindFreeRecordGivesTheLowestFreeSlotOrNone) {
  Note* pool = song->info.tracks[0].pool;
  EXPECT_EQ(song->FindFreeRecord(pool), pool);
  FillTrack(*song, 0, {{.x = 1}, {.x = 2}, {.x = 3}});
  song->RemoveRecordAt(2);
  EXPECT_EQ(song->FindFreeRecord(pool), pool + 1);
  // The search goes by length alone, so the slots need not be linked to count as taken.
  for (int i = 0; i < NOTES_PER_TRACK; ++i) pool[i].length = 1;
  EXPECT_EQ(song->FindFreeRecord(pool), nullptr);
}

TEST_F(SongRecordsTest, CountRecordsInARangeIsInclusive) {
  FillTrack(*song, 5, {{.x = 0}, {.x = 9}, {.x = 10}, {.x = 11}, {.x = 30}});
  struct Case {
    int32_t from, to;
    int expected;
  };
  const Case cases[] = {{10, 10, 1}, {9, 11, 3}, {12, 29, 0}, {0, 30, 5}, {31, 100, 0}};
  for (const Case& c : cases) {
    EditRange range;
    range.track = 5;
    range.from = c.from;
    range.to = c.to;
    EXPECT_EQ(song->CountRecords(5, &range), c.expected) << c.from << ".." << c.to;
  }
  EXPECT_EQ(song->CountRecords(5), 5);
}

TEST_F(SongRecordsTest, CountPoolUsageCountsTheWholePool) {
  int used = -1, free = -1;
  FillTrack(*song, 7, {{.x = 1}, {.x = 2}, {.x = 3}});
  song->current_track = 7;
  song->RemoveRecordAt(2);
  song->CountPoolUsage(7, used, free);
  EXPECT_EQ(used, 2);
  EXPECT_EQ(free, NOTES_PER_TRACK - 2);
}

// Each fault is repaired before the next one is made, so every failed check has a single cause: a
// wrong back link, steps out of order (1, 5, 3), a used slot missing from the list, and a loop.
TEST(SongInvariantsChecker, CatchesBrokenLists) {
  auto song = MakeResetSong();
  FillTrack(*song, 0, {{.x = 1}, {.x = 2}, {.x = 3}});
  ASSERT_TRUE(SongListsAreValid(*song));
  Note* middle = song->info.tracks[0].first->next;

  middle->prev = nullptr;
  EXPECT_FALSE(SongListsAreValid(*song));
  middle->prev = song->info.tracks[0].first;

  middle->x = 5;
  EXPECT_FALSE(SongListsAreValid(*song));
  middle->x = 2;

  song->info.tracks[0].pool[100].length = 1;  // in use but not listed
  EXPECT_FALSE(SongListsAreValid(*song));
  song->info.tracks[0].pool[100].length = 0;

  // The third record now points back to the second, so the checker must notice the loop rather
  // than follow it forever.
  middle->next->next = middle;
  EXPECT_FALSE(SongListsAreValid(*song));
}

}  // namespace
