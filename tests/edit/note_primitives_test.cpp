/*
 * Tests the small edits a click makes on the current track: placing a note, and setting length,
 * pan or volume at a step. Each returns 1 or 0, and the tests pin that result next to the records
 * left on track 4. PlaceNote also depends on a preference and on the last stretch length kept in
 * TheNotePrimitives(), which outlives a test and is therefore reset in SetUp.
 */
#include "edit/note_primitives.h"

#include <vector>

#include <gtest/gtest.h>

#include "edit_fixture.h"

namespace {

using Records = std::vector<TestRecord>;

TestRecord At(int32_t x, int length, int key = 36, int volume = 200, int pan = 6) {
  return TestRecord{x, uint8_t(length), uint8_t(key), uint8_t(volume), uint8_t(pan)};
}
TestRecord Volume(int32_t x, int volume) {
  return TestRecord{x, 1, NO_CHANGE, uint8_t(volume), NO_CHANGE};
}
TestRecord Pan(int32_t x, int pan) { return TestRecord{x, 1, NO_CHANGE, NO_CHANGE, uint8_t(pan)}; }

class NotePrimitivesTest : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    TheNotePrimitives() = {};
    // Track 4 gets defaults unlike the 200 and 6 of At, so a newly placed note is told apart from
    // an existing one.
    song->current_track = 4;
    song->default_volume[4] = 180;
    song->default_pan[4] = 3;
  }
  // Starts counting at the records already there, so the track ends up with exactly
  // NOTES_PER_TRACK. The fillers are events from step 1000 on, clear of the steps under test.
  void FillPool() {
    for (int i = static_cast<int>(TrackSteps(*song, 4).size()); i < NOTES_PER_TRACK; ++i) {
      PlaceRecord(*song, 4, Volume(1000 + i, 1));
    }
  }
  Records Track() const { return TrackRecords(*song, 4); }
};

TEST_F(NotePrimitivesTest, PlaceNoteCases) {
  struct Case {
    const char* name;
    Records before;
    int32_t x;
    int key;
    int result;
    Records after;
  };
  // Placing the same key again adds one step: length 2 at step 0 becomes 3, and the note at 2, now
  // covered, is removed while the event at 1 stays. Another key changes just the key and keeps
  // length, volume and pan. A pan event at the step turns into a note with its pan of 2 kept and
  // its volume still NO_CHANGE.
  const Case cases[] = {
      {"empty track", {}, 10, 50, 1, {At(10, 1, 50, 180, 3)}},
      {"before a note, shortening the one that reaches past",
       {At(0, 8), Volume(2, 9), At(20, 2)},
       4,
       50,
       1,
       {At(0, 4), Volume(2, 9), At(4, 1, 50, 180, 3), At(20, 2)}},
      {"after the last record", {At(0, 8)}, 5, 50, 1, {At(0, 5), At(5, 1, 50, 180, 3)}},
      {"same key extends and removes the note it now overlaps",
       {At(0, 2), Volume(1, 9), At(2, 1, 40), At(5, 1)},
       0,
       36,
       1,
       {At(0, 3), Volume(1, 9), At(5, 1)}},
      {"same key at 255", {At(0, 255)}, 0, 36, 0, {At(0, 255)}},
      {"other key re-keys the note and shortens the one before",
       {At(0, 8), At(4, 2, 40)},
       4,
       50,
       1,
       {At(0, 4), At(4, 2, 50)}},
      {"an event at the step becomes a note",
       {Pan(4, 2)},
       4,
       50,
       1,
       {TestRecord{4, 1, 50, NO_CHANGE, 2}}},
  };
  for (const Case& c : cases) {
    song->Reset();
    song->current_track = 4;
    song->default_volume[4] = 180;
    song->default_pan[4] = 3;
    for (const TestRecord& r : c.before) PlaceRecord(*song, 4, r);
    EXPECT_EQ(PlaceNote(*song, c.x, uint8_t(c.key)), c.result) << c.name;
    EXPECT_LISTS_VALID();
    EXPECT_EQ(Track(), c.after) << c.name;
  }
}

TEST_F(NotePrimitivesTest, PlaceNoteWithoutPressStretchUsesTheLastStretch) {
  EnablePressNoteStretch = 0;
  FillTrack(*song, 4, {At(0, 2), At(6, 1)});
  EXPECT_EQ(PlaceNote(*song, 0, 36), 1);
  EXPECT_EQ(Track(), (Records{At(0, 1), At(6, 1)}));
  // A length of 7 from step 0 covers step 6, so the note there is removed.
  TheNotePrimitives().last_stretch_length = 7;
  EXPECT_EQ(PlaceNote(*song, 0, 36), 1);
  EXPECT_LISTS_VALID();
  EXPECT_EQ(Track(), Records{At(0, 7)});
  // Only the low 8 bits count; a stretch of 256 would leave a length of 0.
  TheNotePrimitives().last_stretch_length = 256 + 3;
  EXPECT_EQ(PlaceNote(*song, 0, 36), 1);
  EXPECT_EQ(Track(), Records{At(0, 3)});
  TheNotePrimitives().last_stretch_length = 256;
  EXPECT_EQ(PlaceNote(*song, 0, 36), 0);
  EXPECT_LISTS_VALID();
  EXPECT_EQ(Track(), Records{At(0, 3)});
}

// A result of 1 does not prove a change: a step without a record, or a length of 255, also reports
// 1. 0 comes back when the value is already set or the length would be 0.
TEST_F(NotePrimitivesTest, SetLengthAndPan) {
  FillTrack(*song, 4, {At(0, 2), At(10, 1)});
  EXPECT_EQ(SetLengthAt(*song, 0, 2), 0);  // already that length
  EXPECT_EQ(SetLengthAt(*song, 0, 5), 1);
  EXPECT_EQ(SetLengthAt(*song, 3, 5), 1);     // no record there: reported, nothing changes
  EXPECT_EQ(SetLengthAt(*song, 10, 255), 1);  // too long: reported, nothing changes
  EXPECT_EQ(SetLengthAt(*song, 10, 0), 0);    // would free a linked record
  EXPECT_EQ(SetPanAt(*song, 0, 6), 0);
  EXPECT_EQ(SetPanAt(*song, 0, 9), 1);
  EXPECT_EQ(SetPanAt(*song, 4, 9), 1);
  EXPECT_LISTS_VALID();
  EXPECT_EQ(Track(), (Records{At(0, 5, 36, 200, 9), At(10, 1)}));
}

TEST_F(NotePrimitivesTest, SetLengthAndPanOnAnEmptyTrack) {
  // On a track with no records at all the answer is 0, unlike a missing step on a track that has
  // some.
  EXPECT_EQ(SetLengthAt(*song, 0, 5), 0);
  EXPECT_EQ(SetPanAt(*song, 0, 5), 0);
  EXPECT_TRUE(Track().empty());
}

TEST_F(NotePrimitivesTest, PlacePanAndVolumeSetOrInsert) {
  FillTrack(*song, 4, {At(0, 4), At(8, 1)});
  EXPECT_EQ(PlacePan(*song, 0, 6), 1);  // unchanged still reports 1
  EXPECT_EQ(PlacePan(*song, 2, 11), 1);
  EXPECT_EQ(PlaceVolume(*song, 0, 200), 0);
  EXPECT_EQ(PlaceVolume(*song, 0, 90), 1);
  EXPECT_EQ(PlaceVolume(*song, 3, 70), 1);
  EXPECT_EQ(PlaceVolume(*song, 20, 60), 1);
  // Step 2 already holds the pan event placed above; the volume goes into that record instead of a
  // second one.
  EXPECT_EQ(PlaceVolume(*song, 2, 50), 1);
  EXPECT_LISTS_VALID();
  EXPECT_EQ(Track(), (Records{At(0, 4, 36, 90), TestRecord{2, 1, NO_CHANGE, 50, 11}, Volume(3, 70),
                              At(8, 1), Volume(20, 60)}));
}

// Edits that need no new record are refused as well, such as changing the length or pan of the
// note at 0.
TEST_F(NotePrimitivesTest, AFullPoolStopsEveryPrimitive) {
  FillTrack(*song, 4, {At(0, 2)});
  FillPool();
  const Records full = Track();
  EXPECT_EQ(PlaceNote(*song, 0, 36), 0);
  EXPECT_EQ(PlaceNote(*song, 1, 36), 0);
  EXPECT_EQ(SetLengthAt(*song, 0, 1), 0);
  EXPECT_EQ(SetPanAt(*song, 0, 1), 0);
  EXPECT_EQ(PlacePan(*song, 0, 1), 0);
  EXPECT_EQ(PlaceVolume(*song, 0, 1), 0);
  EXPECT_LISTS_VALID();
  EXPECT_EQ(Track(), full);
}

}  // namespace
