/*
 * Tests the operations that work on a range of one track's records: delete, copy, pan shift,
 * transpose, trim and track swap. An EditRange carries the arguments, and its value and mode
 * fields mean something different to each operation. Range ends are inclusive, and a record
 * belongs to a range by its start step, not by how long it sounds. Copying does not shorten notes
 * that overlap; a caller runs TrimOverlaps afterwards, as the copy tests do. The tests read back
 * the lists and check their links after the edits.
 */
#include "edit/range_ops.h"

#include <vector>

#include <gtest/gtest.h>

#include "edit_fixture.h"

namespace {

using Records = std::vector<TestRecord>;

TestRecord At(int32_t x, int length = 1, int key = 36) {
  return TestRecord{x, static_cast<uint8_t>(length), static_cast<uint8_t>(key), 200, 6};
}

// No key and no pan, so operations that look for notes must pass over it.
TestRecord Event(int32_t x, int volume = 150) {
  return TestRecord{x, 1, NO_CHANGE, static_cast<uint8_t>(volume), NO_CHANGE};
}

struct DeleteCase {
  const char* name;
  Records before;
  int32_t from, to;
  // Not a sign that something was removed: a range falling in a gap between records gives true. It
  // is false for an empty track and for a range wholly before the first or after the last record.
  bool result;
  std::vector<int32_t> steps_after;
};
// A failure names the case, not its bytes.
void PrintTo(const DeleteCase& c, std::ostream* out) { *out << c.name; }

class DeleteRangeTest : public EditTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteRangeTest, RemovesExactlyTheRecordsStartingInTheRange) {
  const DeleteCase& c = GetParam();
  for (const TestRecord& r : c.before) PlaceRecord(*song, 2, r);
  EXPECT_EQ(DeleteRange(*song, Range(2, c.from, c.to)), c.result);
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackSteps(*song, 2), c.steps_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteRangeTest,
    ::testing::Values(
        DeleteCase{
            "NoteSoundingIntoTheRangeStays", {At(0, 20), At(16), At(40)}, 16, 31, true, {0, 40}},
        DeleteCase{"RangeAfterTheLastRecord", {At(10), At(90)}, 100, 200, false, {10, 90}},
        DeleteCase{"RangeBeforeTheFirstRecord", {At(10), At(90)}, 0, 9, false, {10, 90}},
        DeleteCase{"EmptyTrack", {}, 0, 100, false, {}},
        DeleteCase{"GapBetweenRecords", {At(10), At(90)}, 11, 89, true, {10, 90}},
        DeleteCase{"RunAtTheHead", {At(0), At(4), At(8)}, 0, 4, true, {8}},
        DeleteCase{"RunAtTheEnd", {At(0), At(4), At(8)}, 4, 8, true, {0}},
        DeleteCase{"WholeList", {At(0), At(4), At(8)}, 0, 8, true, {}},
        DeleteCase{"RangeEdgesAreInclusive", {At(3), At(4), At(7), At(8)}, 4, 7, true, {3, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeleteRangeTest, ReleasedRecordsAreFreeAndCleared) {
  // The pointer stays readable after the deletion because a released record remains in the song's
  // pool; a length of 0 marks it as free.
  Note* gone = PlaceRecord(*song, 2, At(16, 4, 50));
  PlaceRecord(*song, 2, At(0));
  PlaceRecord(*song, 2, At(40));
  ASSERT_TRUE(DeleteRange(*song, Range(2, 10, 20)));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(gone->length, 0);
  EXPECT_EQ(gone->key, NO_CHANGE);
  EXPECT_EQ(gone->volume, NO_CHANGE);
  EXPECT_EQ(gone->pan, NO_CHANGE);
  // The neighbours must be joined in both directions, so next and prev are both checked.
  const Note* last = song->info.tracks[2].first->next;
  EXPECT_EQ(last->x, 40);
  EXPECT_EQ(last->prev, song->info.tracks[2].first);
}

using CopyRangeTest = EditTest;

// The value field carries the destination track here. Copies follow each other at the length of
// the source range, to - from + 1.
EditRange CopyOf(int track, int32_t from, int32_t to, int dest_track, int32_t dest_x, int times) {
  EditRange r{};
  r.track = static_cast<int8_t>(track);
  r.from = from;
  r.to = to;
  r.value = static_cast<uint8_t>(dest_track);
  r.dest_x = dest_x;
  r.times = times;
  return r;
}

TEST_F(CopyRangeTest, RepeatedCopyOnTheSameTrackReplacesTheDestination) {
  FillTrack(*song, 0, {At(0, 4, 40), At(8, 2, 41), At(33), At(50), At(79), At(80)});
  // Three copies of 16 steps fill 32 to 79. That stretch is cleared first, which removes the
  // records at 33, 50 and 79, while the one at 80 lies just outside and stays.
  ASSERT_TRUE(CopyRange(*song, CopyOf(0, 0, 15, 0, 32, 3)));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackSteps(*song, 0), (std::vector<int32_t>{0, 8, 32, 40, 48, 56, 64, 72, 80}));
  const Records records = TrackRecords(*song, 0);
  // Records 0 and 1 are the source, so the copies of its first note are at 2, 4 and 6 and those of
  // its second at 3, 5 and 7.
  for (int i : {2, 4, 6}) EXPECT_EQ(records[i], (TestRecord{records[i].x, 4, 40, 200, 6}));
  for (int i : {3, 5, 7}) EXPECT_EQ(records[i], (TestRecord{records[i].x, 2, 41, 200, 6}));
}

TEST_F(CopyRangeTest, TrimAfterTheCopyShortensNotesReachingIntoTheNextCopy) {
  FillTrack(*song, 0, {At(0, 2), At(12, 8)});
  ASSERT_TRUE(CopyRange(*song, CopyOf(0, 0, 15, 0, 32, 2)));
  EXPECT_LISTS_VALID();
  // The copy keeps the full length of 8 at step 44, which would sound until 52, into the second
  // copy at 48. The trim cuts it to 4; the last note, at 60, has nothing after it and keeps 8.
  TrimOverlaps(*song, 0);
  EXPECT_LISTS_VALID();
  const Records records = TrackRecords(*song, 0);
  ASSERT_EQ(TrackSteps(*song, 0), (std::vector<int32_t>{0, 12, 32, 44, 48, 60}));
  EXPECT_EQ(records[3].length, 4);  // reached past 48
  EXPECT_EQ(records[5].length, 8);
  EXPECT_EQ(records[1].length, 8);  // the source ends well before the copy
}

TEST_F(CopyRangeTest, ANoteBeforeTheDestinationIsShortenedByTheTrim) {
  FillTrack(*song, 1, {At(4, 2)});
  FillTrack(*song, 3, {At(20, 30), At(60)});
  // Step 4 of the source lands on 32 + 4 = 36. The note at 20 starts before the cleared steps 32
  // to 39 and survives with its length of 30 until the trim ends it at 36, giving 16.
  ASSERT_TRUE(CopyRange(*song, CopyOf(1, 0, 7, 3, 32, 1)));
  EXPECT_LISTS_VALID();
  TrimOverlaps(*song, 3);
  EXPECT_EQ(TrackRecords(*song, 3), (Records{At(20, 16), At(36, 2), At(60)}));
  EXPECT_EQ(TrackSteps(*song, 1), std::vector<int32_t>{4});
}

// The copies are linked in as one run, so each place where a run can join the list needs its own
// case: an empty list, the head, the middle and the tail.
TEST_F(CopyRangeTest, ChainGoesWhereItsStepsBelong) {
  struct Case {
    Records destination;
    std::vector<int32_t> steps_after;
  };
  const Case cases[] = {
      {{}, {100, 104}},                                      // empty destination
      {{At(200), At(300)}, {100, 104, 200, 300}},            // in front of the first record
      {{At(10), At(50), At(200)}, {10, 50, 100, 104, 200}},  // after the last record below dest_x
      {{At(10)}, {10, 100, 104}},                            // at the end
  };
  for (const Case& c : cases) {
    song->Reset();
    FillTrack(*song, 0, {At(0), At(4)});
    for (const TestRecord& r : c.destination) PlaceRecord(*song, 5, r);
    ASSERT_TRUE(CopyRange(*song, CopyOf(0, 0, 7, 5, 100, 1)));
    EXPECT_LISTS_VALID();
    EXPECT_EQ(TrackSteps(*song, 5), c.steps_after);
  }
}

TEST_F(CopyRangeTest, OverlappingSourceAndDestinationCopyTheOriginalRecords) {
  // Moving everything later by four steps, as the toolbar's Insert does.
  FillTrack(*song, 0, {At(0, 1, 10), At(2, 1, 12), At(4, 1, 14), At(6, 1, 16)});
  // The range 0 to 7 goes to 2 to 9, and clearing that destination removes the sources at 2, 4 and
  // 6. Their keys still have to arrive two steps later, so the originals must be read before they
  // are cleared.
  ASSERT_TRUE(CopyRange(*song, CopyOf(0, 0, 7, 0, 2, 1)));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 0),
            (Records{At(0, 1, 10), At(2, 1, 10), At(4, 1, 12), At(6, 1, 14), At(8, 1, 16)}));
}

TEST_F(CopyRangeTest, NothingToCopy) {
  FillTrack(*song, 0, {At(20)});
  EXPECT_FALSE(CopyRange(*song, CopyOf(0, 0, 15, 1, 32, 0)));   // no repetitions
  EXPECT_FALSE(CopyRange(*song, CopyOf(0, 0, 15, 1, 32, 2)));   // no record in the range
  EXPECT_FALSE(CopyRange(*song, CopyOf(0, 0, 30, 1, 32, -1)));  // negative repetitions
  EXPECT_LISTS_VALID();
  EXPECT_TRUE(TrackSteps(*song, 1).empty());
}

// A false result does not mean an untouched destination: the records in the target range are
// already gone by the time the pool proves too small. What must not happen is that records taken
// for the copy are lost to the pool.
TEST_F(CopyRangeTest, DestinationPoolTooSmallGivesEveryRecordBack) {
  FillTrack(*song, 0, {At(0), At(8)});
  // Destination: three records inside the range to be cleared, and so many
  // elsewhere that after the clearing five records are free, one short of 2 x 3.
  FillTrack(*song, 1, {At(32), At(40), At(79)});
  for (int i = 0; i < NOTES_PER_TRACK - 5; ++i) PlaceRecord(*song, 1, At(1000 + i));
  // 3 + (NOTES_PER_TRACK - 5) records are in use, which leaves 2 free; clearing the three in the
  // range makes it 5.
  ASSERT_EQ(FreeRecords(1), 2);
  EXPECT_FALSE(CopyRange(*song, CopyOf(0, 0, 15, 1, 32, 3)));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(FreeRecords(1), 5);  // the same as right after the clearing
  EditRange destination = Range(1, 32, 79);
  EXPECT_EQ(song->CountRecords(1, &destination), 0);
  // The record at 1000 is now the first, so neither the old notes at 32, 40 and 79 nor part of a
  // copy is left.
  EXPECT_EQ(TrackSteps(*song, 1).front(), 1000);
}

TEST_F(CopyRangeTest, ExactlyEnoughFreeRecordsIsEnough) {
  FillTrack(*song, 0, {At(0), At(8)});
  // Leaves 6 free records for 2 notes x 3 copies, the limit at which copying must still succeed.
  for (int i = 0; i < NOTES_PER_TRACK - 6; ++i) PlaceRecord(*song, 1, At(1000 + i));
  ASSERT_TRUE(CopyRange(*song, CopyOf(0, 0, 15, 1, 32, 3)));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(FreeRecords(1), 0);
}

using ShiftTest = EditTest;

TEST_F(ShiftTest, PanShiftsClampAndMirror) {
  struct Case {
    int value, mode;
    std::vector<int> after;
  };
  const std::vector<int> before = {0, 3, 6, 12, NO_CHANGE, 11};
  // Mirroring gives 12 - pan, so 3 becomes 9 and 11 becomes 1. With other values mode 0 adds and
  // mode 1 subtracts, stopping at 12 and 0: 12 + 1 stays 12, and 0 - 3 stays 0. NO_CHANGE is
  // passed over, or an event without a pan would gain one.
  const Case cases[] = {
      {254, 0, {12, 9, 6, 0, NO_CHANGE, 1}},  // mirror around the centre
      {254, 1, {12, 9, 6, 0, NO_CHANGE, 1}},  // whatever the mode
      {1, 0, {1, 4, 7, 12, NO_CHANGE, 12}},     {3, 1, {0, 0, 3, 9, NO_CHANGE, 8}},
      {20, 0, {12, 12, 12, 12, NO_CHANGE, 12}},
  };
  for (const Case& c : cases) {
    song->Reset();
    for (size_t i = 0; i < before.size(); ++i) {
      PlaceRecord(*song, 4, TestRecord{int32_t(i * 4), 1, 36, 200, uint8_t(before[i])});
    }
    // Lies beyond the range end of 99 and must keep its pan of 3, which is appended to each
    // expected list.
    PlaceRecord(*song, 4, TestRecord{100, 1, 36, 200, 3});  // outside the range
    EXPECT_TRUE(ShiftPan(*song, Range(4, 0, 99, c.value, c.mode)));
    EXPECT_LISTS_VALID();
    std::vector<int> pans;
    for (const TestRecord& r : TrackRecords(*song, 4)) pans.push_back(r.pan);
    std::vector<int> expected = c.after;
    expected.push_back(3);
    EXPECT_EQ(pans, expected) << "value " << c.value << " mode " << c.mode;
  }
}

TEST_F(ShiftTest, TransposeClampsAndSkipsEvents) {
  struct Case {
    int value, mode;
    std::vector<int> before, after;
  };
  // Keys stop at 95 and 0: 90 + 12 would be 102 and becomes 95, and 5 - 12 becomes 0. A record
  // with NO_CHANGE as its key is an event and is left alone.
  const Case cases[] = {
      {12, 0, {90, 40, NO_CHANGE}, {95, 52, NO_CHANGE}},
      {12, 1, {5, 40, NO_CHANGE}, {0, 28, NO_CHANGE}},
      {1, 7, {0, 95, NO_CHANGE}, {0, 94, NO_CHANGE}},  // any mode other than 0 goes down
  };
  for (const Case& c : cases) {
    song->Reset();
    for (size_t i = 0; i < c.before.size(); ++i) {
      PlaceRecord(*song, 0, TestRecord{int32_t(i), 1, uint8_t(c.before[i]), 200, 6});
    }
    EXPECT_TRUE(Transpose(*song, Range(0, 0, 10, c.value, c.mode)));
    EXPECT_LISTS_VALID();
    std::vector<int> keys;
    for (const TestRecord& r : TrackRecords(*song, 0)) keys.push_back(r.key);
    EXPECT_EQ(keys, c.after);
  }
}

// A range that meets no record reports false, whether the track is empty or its one record lies
// just outside, at 50 against an end of 49 or a start of 51.
TEST_F(ShiftTest, EmptyRangeOrTrackChangesNothing) {
  EXPECT_FALSE(ShiftPan(*song, Range(0, 0, 100, 1)));
  EXPECT_FALSE(Transpose(*song, Range(0, 0, 100, 1)));
  FillTrack(*song, 0, {At(50)});
  EXPECT_FALSE(ShiftPan(*song, Range(0, 0, 49, 1)));
  EXPECT_FALSE(Transpose(*song, Range(0, 51, 100, 1)));
  EXPECT_EQ(TrackRecords(*song, 0), Records{At(50)});
}

// Values above their range (possible only from a damaged file) are brought
// back by an upward shift and lowered, never raised, by a downward one.
TEST_F(ShiftTest, OutOfRangeValuesOnlyClampUpwards) {
  PlaceRecord(*song, 0, TestRecord{0, 1, 120, 200, 20});
  // Going down checks the lower limit alone, so 120 becomes 119 and pan 20 becomes 19, both still
  // above their range. The upward shift below then brings them to 95 and 12.
  EXPECT_TRUE(Transpose(*song, Range(0, 0, 0, 1, 1)));
  EXPECT_TRUE(ShiftPan(*song, Range(0, 0, 0, 1, 1)));
  EXPECT_EQ(TrackRecords(*song, 0), (std::vector<TestRecord>{{0, 1, 119, 200, 19}}));
  EXPECT_TRUE(Transpose(*song, Range(0, 0, 0, 1, 0)));
  EXPECT_TRUE(ShiftPan(*song, Range(0, 0, 0, 1, 0)));
  EXPECT_EQ(TrackRecords(*song, 0), (std::vector<TestRecord>{{0, 1, 95, 200, 12}}));
}

using TrimOverlapsTest = EditTest;

TEST_F(TrimOverlapsTest, NotesEndAtTheNextNoteAndEventsAreLeftAlone) {
  FillTrack(*song, 0,
            {At(0, 8), Event(2), At(4, 3), TestRecord{5, 9, NO_CHANGE, 100, 2}, At(7, 1), At(20, 5),
             At(25, 5)});
  // The note at 0 is cut at the next note, 4, and not at the event at 2. Notes that end exactly
  // where the next begins keep their length, as 4 + 3 = 7 and 20 + 5 = 25 do. The event at 5 keeps
  // its length of 9, though it reaches past 7.
  EXPECT_TRUE(TrimOverlaps(*song, 0));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 0),
            (Records{At(0, 4), Event(2), At(4, 3), TestRecord{5, 9, NO_CHANGE, 100, 2}, At(7, 1),
                     At(20, 5), At(25, 5)}));
  EXPECT_TRUE(TrimOverlaps(*song, 9));  // an empty track
}

using SwapTracksTest = EditTest;

// Frequency, pipi, wave, default pan and default volume travel with the records; mute belongs to
// the track position and stays behind.
TEST_F(SwapTracksTest, ListsAndSettingsChangeTracksButMuteStays) {
  FillTrack(*song, 1, {At(0, 2, 40), At(8)});
  FillTrack(*song, 9, {At(3, 1, 36)});
  song->info.tracks[1].freq = 1100;
  song->info.tracks[1].pipi = 1;
  song->default_pan[1] = 2;
  song->default_volume[9] = 90;
  song->mute[1] = 1;
  const Records one = TrackRecords(*song, 1);
  const Records nine = TrackRecords(*song, 9);

  // The second track is passed in the value field.
  EXPECT_TRUE(SwapTracks(*song, Range(1, 0, 0, 9)));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 9), one);
  EXPECT_EQ(TrackRecords(*song, 1), nine);
  EXPECT_EQ(song->info.tracks[9].freq, 1100);
  EXPECT_EQ(song->info.tracks[9].pipi, 1);
  // The test never sets the waves; they are the ones a reset song gives tracks 1 and 9, exchanged.
  EXPECT_EQ(song->info.tracks[9].wave, 11);
  EXPECT_EQ(song->info.tracks[1].wave, 2);
  EXPECT_EQ(song->default_pan[9], 2);
  EXPECT_EQ(song->default_volume[1], 90);
  EXPECT_EQ(song->mute[1], 1);
  EXPECT_EQ(song->mute[9], 0);

  // The swapped lists keep working with the editing that follows.
  PlaceRecord(*song, 9, At(20));
  EXPECT_TRUE(DeleteRange(*song, Range(9, 0, 1)));
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackSteps(*song, 9), (std::vector<int32_t>{8, 20}));
}

TEST_F(SwapTracksTest, UndoBringsTheListsBack) {
  FillTrack(*song, 0, {At(0), At(4)});
  FillTrack(*song, 8, {At(2)});
  const Records zero = TrackRecords(*song, 0);
  const Records eight = TrackRecords(*song, 8);
  // The step is pushed by the test itself and has to come before the swap, since Undo goes back to
  // the song as it was at this point.
  song->PushUndo();
  SwapTracks(*song, Range(0, 0, 0, 8));
  song->Undo();
  EXPECT_LISTS_VALID();
  EXPECT_EQ(TrackRecords(*song, 0), zero);
  EXPECT_EQ(TrackRecords(*song, 8), eight);
}

}  // namespace
