// How the edit dialogs read their fields and what they prefill them with.
#include "dialogs/edit_dialog_fields.h"

#include "base/gcc_false_alarms.h"
#include "dialogs/copy_dialogs.h"
#include "dialogs/range_dialogs.h"
#include "edit_dialog_fixture.h"

namespace {

TEST(FieldNumber, ReadsTheFirstThreeCharactersAsAtoiDoes) {
  // Only the first three characters count, and blanks, one sign and digits are read from them.
  // "1234" gives 123, while in "-123" the sign uses up one of the three, giving -12. Text that
  // does not begin with a number gives 0.
  const std::pair<const char*, int> cases[] = {
      {"", 0},    {"7", 7},     {"042", 42},   {"1234", 123}, {" 12", 12}, {"  5", 5},
      {"-5", -5}, {"+7", 7},    {"- 5", 0},    {"12a", 12},   {"a12", 0},  {"   ", 0},
      {"1 2", 1}, {"-12", -12}, {"-123", -12}, {"+", 0},
  };
  for (const auto& [text, number] : cases)
    EXPECT_EQ(FieldNumber(text), number) << '"' << text << '"';
}

TEST(LeadingNumber, LongFieldsSaturateInsteadOfWrapping) {
  // The second argument bounds how many characters are read. At 31 it lets in all 20 digits, far
  // more than an int holds, so the result has to stop at INT_MAX or INT_MIN. Leading zeros add
  // length but no value, hence 12.
  EXPECT_EQ(LeadingNumber("99999999999999999999", 31), INT_MAX);
  EXPECT_EQ(LeadingNumber("-99999999999999999999", 31), INT_MIN);
  EXPECT_EQ(LeadingNumber("0000000000000000000000000000012", 31), 12);
}

TEST(TrackFromText, TheFirstCharacterAfterBlanksNamesTheTrack) {
  // Digits 1 to 8 name tracks 0 to 7, and letters in either case name those from 8 on. A single
  // character decides, so "12" is track 0.
  const std::pair<const char*, int> cases[] = {
      {"1", 0},         {"8", 7},           {"Q", 8},        {"q", 8},       {"w", 9},
      {"I", 15},        {"i", 15},          {"12", 0},       {" W", 9},      {"  u", 14},
      {"9", NO_TRACK},  {"0", NO_TRACK},    {"Z", NO_TRACK}, {"", NO_TRACK}, {"   ", NO_TRACK},
      {"-1", NO_TRACK}, {"   1", NO_TRACK},  // the blank fills the three characters
  };
  for (const auto& [text, track] : cases)
    EXPECT_EQ(TrackFromText(text), track) << '"' << text << '"';
}

TEST(TrackLabel, LabelsReadBackAsTheirTracks) {
  for (int t = 0; t < TRACK_COUNT; ++t) EXPECT_EQ(TrackFromText(TrackLabel(t)), t);
  EXPECT_EQ(TrackLabel(8), "Q");
}

using Prefill = EditDialogTest;

TEST_F(Prefill, ASelectionOfWholeMeasuresGivesItsMeasuresWithTheEndExclusive) {
  song().current_track = 0;
  // The selection's end is inclusive: 47 is its last step, and the exclusive end 48 is measure 3,
  // step 0. Track 2 differs from the current track 0, which tells apart the fields filled from the
  // selection and those filled from the current track.
  Select(2, 16, 47);
  const CopyFields copy = PrefillCopy(song());
  EXPECT_EQ(copy.source_track, "3");
  EXPECT_EQ(copy.dest_track, "1");
  EXPECT_EQ(copy.position.start_measure, "1");
  EXPECT_EQ(copy.position.start_step, "0");
  EXPECT_EQ(copy.position.end_measure, "3");
  EXPECT_EQ(copy.position.end_step, "0");
  EXPECT_EQ(copy.position.dest_measure, "");
  EXPECT_EQ(copy.position.dest_step, "0");
  EXPECT_EQ(copy.position.times, "1");

  const ShiftFields shift = PrefillShift(song());
  EXPECT_EQ(shift.track, "1");  // the current track, not the selection's
  EXPECT_EQ(shift.from_measure, "1");
  EXPECT_EQ(shift.to_measure, "3");
  EXPECT_EQ(shift.value, "1");
  EXPECT_FALSE(shift.down);

  const DeleteFields del = PrefillDelete(song());
  EXPECT_EQ(del.track, "1");
  EXPECT_EQ(del.from_measure, "1");
  EXPECT_EQ(del.to_measure, "3");

  const SwapFields swap = PrefillSwap(song());
  EXPECT_EQ(swap.first_track, "3");
  EXPECT_EQ(swap.second_track, "1");
}

TEST_F(Prefill, ASelectionInsideOneMeasureGivesAnEmptyRangeUntilEdited) {
  // Step 20 is measure 1, step 4, and the exclusive end 28 is measure 1, step 12. Shift holds
  // whole measures only, so both its ends become 1 and the range is empty; an end of 2 makes it
  // steps 16 to 31.
  Select(0, 20, 27);
  const CopyFields copy = PrefillCopy(song());
  EXPECT_EQ(copy.position.start_step, "4");
  EXPECT_EQ(copy.position.end_measure, "1");
  EXPECT_EQ(copy.position.end_step, "12");
  ShiftFields shift = PrefillShift(song());
  EXPECT_EQ(shift.from_measure, "1");
  EXPECT_EQ(shift.to_measure, "1");
  EXPECT_EQ(RunShift(ShiftKind::Pan, shift), (DialogMessage{53, 16}));
  GCC12_FALSE_RESTRICT_WARNING_OFF
  shift.to_measure = "2";
  GCC12_FALSE_RESTRICT_WARNING_ON
  EXPECT_EQ(RunShift(ShiftKind::Pan, shift), (DialogMessage{5, 36}));
}

TEST_F(Prefill, WithoutASelectionTheCurrentTrackAndThePlayerBarsMeasure) {
  song().current_track = 9;
  // Of the position 5, 3 only the measure is taken over, and the start step stays 0. Copy gets a
  // start measure but no end, while Delete gets neither.
  TheTransport().playback_display.SetShownPosition(5, 3);
  const CopyFields copy = PrefillCopy(song());
  EXPECT_EQ(copy.source_track, "W");
  EXPECT_EQ(copy.dest_track, "W");
  EXPECT_EQ(copy.position.start_measure, "5");
  EXPECT_EQ(copy.position.start_step, "0");
  EXPECT_EQ(copy.position.end_measure, "");
  EXPECT_EQ(copy.position.end_step, "0");
  const BulkCopyFields bulk = PrefillBulkCopy(song());
  EXPECT_EQ(bulk.position.start_measure, "5");
  for (bool checked : bulk.tracks) EXPECT_TRUE(checked);
  const DeleteFields del = PrefillDelete(song());
  EXPECT_EQ(del.track, "W");
  EXPECT_EQ(del.from_measure, "");
  EXPECT_EQ(del.to_measure, "");
  const SwapFields swap = PrefillSwap(song());
  EXPECT_EQ(swap.first_track, "W");
  EXPECT_EQ(swap.second_track, "W");
}

TEST_F(Prefill, TheSelectionFollowsTheSongsMeasureLength) {
  SongInfo info;
  song().GetInfo(info);
  info.beats_per_measure = 3;
  info.steps_per_beat = 4;
  song().SetInfo(info, SET_GRID);
  // Step 14 is measure 1, step 2, and the exclusive end 30 is measure 2, step 6. Fields 1 to 4 are
  // the start measure, start step, end measure and end step.
  Select(0, 14, 29);  // 12 steps a measure
  EXPECT_EQ(SelectionField(song(), 1), 1);
  EXPECT_EQ(SelectionField(song(), 2), 2);
  EXPECT_EQ(SelectionField(song(), 3), 2);
  EXPECT_EQ(SelectionField(song(), 4), 6);
  // The start and end are left at 14 and 29, so the 0 comes from sel_track alone.
  TheSelection().sel_track = NO_SELECTION;
  EXPECT_EQ(SelectionField(song(), 1), 0);
}

}  // namespace
