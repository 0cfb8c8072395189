/*
 * Checks AddVolumeEvents, which fills the steps after each note in a range with volume events and
 * then runs a curve over the note's records, or clears the events inside it. Add always works on
 * track 3 and checks the record lists after the call, whether it succeeded or not. Kinds 3 and 8
 * give the same shares as modes 67 and 72 of ShapeVolume.
 */
#include "edit/volume_events.h"

#include <vector>

#include <gtest/gtest.h>

#include "edit_fixture.h"

namespace {

using Records = std::vector<TestRecord>;

TestRecord Note_(int32_t x, int length, int volume = 200) {
  return TestRecord{x, uint8_t(length), 36, uint8_t(volume), 6};
}
TestRecord Volume(int32_t x, int volume) {
  return TestRecord{x, 1, NO_CHANGE, uint8_t(volume), NO_CHANGE};
}
TestRecord Pan(int32_t x, int pan) { return TestRecord{x, 1, NO_CHANGE, NO_CHANGE, uint8_t(pan)}; }

class VolumeEventsTest : public EditTest {
 protected:
  bool Add(int kind, int32_t from = 0, int32_t to = 1000) {
    const bool result = AddVolumeEvents(*song, Range(3, from, to), kind);
    EXPECT_LISTS_VALID();
    return result;
  }
};

TEST_F(VolumeEventsTest, VerySlowFadeFillsTheNoteAndFadesIt) {
  FillTrack(*song, 3, {Note_(8, 4)});
  // The note covers steps 8 to 11, so three events are added and the note itself is the curve's
  // first point, keeping 200.
  EXPECT_TRUE(Add(1));
  EXPECT_EQ(TrackRecords(*song, 3),
            (Records{Note_(8, 4), Volume(9, 199), Volume(10, 186), Volume(11, 116)}));
}

TEST_F(VolumeEventsTest, SmallFadeAtEndFillsOnlyTheLastThreeSteps) {
  // Both notes end up with four records, yet their shares differ: 95, 90 and 75 percent for four
  // steps, 92, 87 and 55 percent for eight. The length in steps decides, not the record count.
  FillTrack(*song, 3, {Note_(8, 4), Note_(20, 8)});
  EXPECT_TRUE(Add(8));
  EXPECT_EQ(TrackRecords(*song, 3),
            (Records{Note_(8, 4), Volume(9, 190), Volume(10, 180), Volume(11, 150), Note_(20, 8),
                     Volume(25, 184), Volume(26, 174), Volume(27, 110)}));
}

TEST_F(VolumeEventsTest, ClearRemovesEveryRecordInsideTheNote) {
  FillTrack(*song, 3,
            {Note_(0, 6), Pan(2, 3), Volume(3, 100), Volume(4, 90), Note_(6, 2), Volume(7, 1)});
  EXPECT_TRUE(Add(20));
  EXPECT_EQ(TrackRecords(*song, 3), (Records{Note_(0, 6), Note_(6, 2)}));
  EXPECT_EQ(FreeRecords(3), NOTES_PER_TRACK - 2);
}

TEST_F(VolumeEventsTest, ExistingEventsAreKeptAndTheCurveRunsOverThem) {
  // The pan event occupies step 2, so no volume event is added there. It still takes the curve's
  // third place, where 120 would have gone, and so step 3 gets 80.
  FillTrack(*song, 3, {Note_(0, 5), Pan(2, 3)});
  EXPECT_TRUE(Add(3));  // linear fade over five records
  EXPECT_EQ(TrackRecords(*song, 3),
            (Records{Note_(0, 5), Volume(1, 160), Pan(2, 3), Volume(3, 80), Volume(4, 40)}));
}

TEST_F(VolumeEventsTest, EventsStayInsideTheRangeButTheCurveCoversTheWholeNote) {
  FillTrack(*song, 3, {Note_(0, 5)});
  // The range end is inclusive. The linear fade divides by the three records present, giving 200 *
  // 2 / 3 = 133 and 200 / 3 = 66.
  EXPECT_TRUE(Add(3, 0, 2));
  EXPECT_EQ(TrackRecords(*song, 3), (Records{Note_(0, 5), Volume(1, 133), Volume(2, 66)}));
}

TEST_F(VolumeEventsTest, ARangeStartingInsideANoteDoesNotReachIt) {
  FillTrack(*song, 3, {Note_(0, 16)});
  EXPECT_FALSE(Add(1, 4, 20));
  EXPECT_EQ(TrackRecords(*song, 3), Records{Note_(0, 16)});
  // FillTrack adds to what the track already holds, so the long note at 0 is still there, and is
  // still skipped.
  FillTrack(*song, 3, {Note_(18, 2)});
  EXPECT_TRUE(Add(1, 4, 20));
  EXPECT_EQ(TrackSteps(*song, 3), (std::vector<int32_t>{0, 18, 19}));
}

TEST_F(VolumeEventsTest, KindsWithoutACurveOnlyAddEvents) {
  FillTrack(*song, 3, {Note_(0, 3)});
  EXPECT_TRUE(Add(14));  // "(5) (none)" of the second menu
  EXPECT_EQ(TrackRecords(*song, 3), (Records{Note_(0, 3), Volume(1, 200), Volume(2, 200)}));
  EXPECT_TRUE(Add(21));  // past the clear kind: nothing
  EXPECT_EQ(TrackSteps(*song, 3).size(), 3u);
}

TEST_F(VolumeEventsTest, ANoteWithoutVolumeGetsEventsWithoutVolume) {
  FillTrack(*song, 3, {TestRecord{0, 3, 36, NO_CHANGE, 6}, Note_(3, 1)});
  EXPECT_TRUE(Add(3));
  EXPECT_EQ(Volumes(3), (std::vector<int>{NO_CHANGE, NO_CHANGE, NO_CHANGE, 200}));
}

TEST_F(VolumeEventsTest, AFullPoolStopsAtTheFirstFailure) {
  FillTrack(*song, 3, {Note_(0, 3), Note_(10, 3)});
  // Two notes and these fillers leave three free records. The first note takes two and the second
  // gets one before the pool runs out. The fillers start at step 100, outside the range.
  for (int i = 0; i < NOTES_PER_TRACK - 2 - 3; ++i) PlaceRecord(*song, 3, Volume(100 + i, 5));
  EXPECT_FALSE(Add(3, 0, 20));
  const Records records = TrackRecords(*song, 3);
  // The first note is filled and faded; the second got one event and no curve.
  EXPECT_EQ(Records(records.begin(), records.begin() + 5),
            (Records{Note_(0, 3), Volume(1, 133), Volume(2, 66), Note_(10, 3), Volume(11, 200)}));
  EXPECT_EQ(FreeRecords(3), 0);
}

TEST_F(VolumeEventsTest, EmptyTrackOrRange) {
  EXPECT_FALSE(Add(1));
  FillTrack(*song, 3, {Note_(50, 4)});
  EXPECT_FALSE(Add(1, 0, 49));
  EXPECT_EQ(TrackSteps(*song, 3), std::vector<int32_t>{50});
}

}  // namespace
