// Pan and volume presses and drags, the selection bar and the middle click,
// and the key column, through the window-free handlers.
#include "edit/selection.h"
#include "model/undo.h"
#include "pointer_fixture.h"
#include "shell/command_ids.h"
#include "view/view_state.h"

namespace {

// Checks what presses, drags and releases in the pan and volume bands, the selection bar, the note
// grid and the key column do to the song, the selection and the view switches. A test fills tracks
// with records, calls the pointer handlers with positions made from steps and values, and compares
// the records or the selection afterwards. Undo steps are counted too, since one gesture should
// cost one step and a selection none. Tables of named cases feed the parameterized tests.
TestRecord VolumeEvent(int32_t x, int volume) {
  return {x, 1, NO_CHANGE, static_cast<uint8_t>(volume), NO_CHANGE};
}

// The line runs from the pressed point to the point dragged to; after lists the expected records
// in step order.
struct LineCase {
  const char* name;
  int32_t from_step, from_volume, to_step, to_volume;
  std::vector<TestRecord> after;
};
// A failure names the case, not its bytes.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

// PointerTest is a test fixture already, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class VolumeLine : public PointerTest, public ::testing::WithParamInterface<LineCase> {};

// The change per step is a whole number: from 200 to 100 over 4 steps it is -25. From 200 to 196
// over 3 steps, -4/3 becomes -1, which gives 199 and 198, and the last step still gets the exact
// 196. Empty steps on the way receive volume events of their own.
TEST_P(VolumeLine, DrawsWholeNumberSlopesInOneUndoStep) {
  const LineCase& c = GetParam();
  Drag(X(c.from_step), VolumeY(c.from_volume), {{X(c.to_step), VolumeY(c.to_volume)}});
  OnLeftRelease();
  EXPECT_EQ(Records(), c.after);
  EXPECT_EQ(UndoSteps(), 1);
  UndoCommand();
  EXPECT_TRUE(Records().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, VolumeLine,
    ::testing::Values(
        LineCase{"DownInFourEvenSteps", 0, 200, 4, 100,
                 {VolumeEvent(0, 200), VolumeEvent(1, 175), VolumeEvent(2, 150),
                  VolumeEvent(3, 125), VolumeEvent(4, 100)}},
        LineCase{"ASlopeOfMinusFourThirdsTruncatesToMinusOne", 0, 200, 3, 196,
                 {VolumeEvent(0, 200), VolumeEvent(1, 199), VolumeEvent(2, 198),
                  VolumeEvent(3, 196)}},
        LineCase{"LeftwardsCountsFromThePointer", 4, 100, 0, 200,
                 {VolumeEvent(0, 200), VolumeEvent(1, 175), VolumeEvent(2, 150),
                  VolumeEvent(3, 125), VolumeEvent(4, 100)}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PointerTest, AVolumeLineSetsTheVolumeOfTheNotesOnItsWay) {
  // The first stretch falls by 50 a step, so step 1 gets 150 and the note at step 2 takes 100 into
  // its own record. Step 3 still lies under that note, but no record starts there, so it gets a
  // separate event.
  Fill(0, {Note(2, 2, 40)});
  Drag(X(0), VolumeY(200), {{X(2), VolumeY(100)}, {X(4), VolumeY(100)}});
  OnLeftRelease();
  EXPECT_EQ(Records(), (std::vector<TestRecord>{VolumeEvent(0, 200),
                                                VolumeEvent(1, 150),
                                                {2, 2, 40, 100, NO_CHANGE},
                                                VolumeEvent(3, 100),
                                                VolumeEvent(4, 100)}));
}

// The second press finds pan 3 already set and changes nothing, so it must not add an undo step
// that would undo nothing.
TEST_F(PointerTest, PressingTheSamePanTwiceRecordsOneUndoStep) {
  OnLeftPress(X(5), PanY(3), 0);
  OnLeftRelease();
  OnLeftPress(X(5), PanY(3), 0);
  OnLeftRelease();
  EXPECT_EQ(Records(), (std::vector<TestRecord>{{5, 1, NO_CHANGE, NO_CHANGE, 3}}));
  EXPECT_EQ(UndoSteps(), 1);
  // After an undo the same press is a change of its own again.
  UndoCommand();
  OnLeftPress(X(5), PanY(3), 0);
  EXPECT_EQ(UndoSteps(), 1);
  EXPECT_TRUE(TheSong().can_undo);
  UndoCommand();
  EXPECT_TRUE(Records().empty());
}

// The press sets pan 9 on the note at step 4. The drag then passes step 5, which the note covers
// but where no record starts, and step 7, which is empty; neither gets a record. Only the note at
// step 6 takes the new pan of 2.
TEST_F(PointerTest, APanPressSetsTheRecordThereAndADragOnlyExistingOnes) {
  Fill(0, {Note(4, 2, 40), Note(6, 1, 42)});
  Drag(X(4), PanY(9), {{X(5), PanY(9)}, {X(6), PanY(2)}, {X(7), PanY(2)}});
  OnLeftRelease();
  EXPECT_EQ(Records(),
            (std::vector<TestRecord>{{4, 2, 40, NO_CHANGE, 9}, {6, 1, 42, NO_CHANGE, 2}}));
  EXPECT_EQ(UndoSteps(), 1);
}

// A press that changes nothing still lets the drag change the song, which
// then has an undo step of its own.
TEST_F(PointerTest, APanDragAfterAPressThatRecordedNothingRecordsItsOwnStep) {
  Fill(0, {Note(4, 1, 40)});
  OnLeftPress(X(4), H - 86, 0);  // between the pan and the volume input rows
  OnPointerMove(X(4), PanY(11), POINTER_LEFT);
  EXPECT_EQ(Records(), (std::vector<TestRecord>{{4, 1, 40, NO_CHANGE, 11}}));
  // No release has come yet, so the undo step has to exist as soon as the drag makes its change.
  EXPECT_TRUE(TheSong().can_undo);
  UndoCommand();
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Note(4, 1, 40)}));
}

// The step alone picks the record: its pan need not match the height of the press. The whole
// record goes, a note as well as a volume event, and each press is an undo step of its own.
TEST_F(PointerTest, ARightPressInThePanBandRemovesTheRecordThere) {
  Fill(0, {Note(4, 1, 40), VolumeEvent(5, 80)});
  OnRightPress(X(5), PanY(6), 0);
  OnRightPress(X(4), PanY(6), 0);
  EXPECT_TRUE(Records().empty());
  EXPECT_EQ(UndoSteps(), 2);
}

// The press removes the record at step 2 and the moves those at 3 and 4, notes included, all in
// one undo step. Step 1 lies off the path and stays.
TEST_F(PointerTest, ARightDragInTheVolumeBandRemovesTheRecordsOnItsPathInOneStep) {
  Fill(0, {VolumeEvent(1, 10), Note(2, 1, 40), VolumeEvent(3, 30), Note(4, 1, 41),
           VolumeEvent(6, 60)});
  OnRightPress(X(2), VolumeY(100), 0);
  OnPointerMove(X(3), VolumeY(100), POINTER_RIGHT);
  OnPointerMove(X(4), VolumeY(100), POINTER_RIGHT);
  OnRightRelease();
  // The flag still reports the right button as held, so only the dropped anchor keeps the record
  // at step 6.
  OnPointerMove(X(6), VolumeY(100), POINTER_RIGHT);  // the anchor went with the release
  EXPECT_EQ(Records(), (std::vector<TestRecord>{VolumeEvent(1, 10), VolumeEvent(6, 60)}));
  EXPECT_EQ(UndoSteps(), 1);
}

// Both start and end belong to the selection: a single beat from step 4 runs from 4 to 7.
struct SelectionCase {
  const char* name;
  unsigned flags;
  bool grid_mode;
  int32_t press_step, drag_step;
  int32_t start, end;
  int32_t all_tracks;
};
void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }

class SelectionDrag : public PointerTest, public ::testing::WithParamInterface<SelectionCase> {};

// Each end is widened to its unit. With beats, a drag from 5 to 9 touches beats 4 to 7 and 8 to 11
// and selects 4 to 11; with measures of 16 steps, 5 to 17 selects 0 to 31. A backward drag is put
// in order, so 9 to 3 gives 3 to 9.
TEST_P(SelectionDrag, SelectsInTheChosenUnit) {
  const SelectionCase& c = GetParam();
  GridMode = c.grid_mode;
  TheSong().current_track = 2;
  Drag(X(c.press_step), SELECTION_Y, {{X(c.drag_step), SELECTION_Y}}, c.flags);
  OnLeftRelease();
  EXPECT_EQ(TheSelection().sel_start(), c.start);
  EXPECT_EQ(TheSelection().sel_end(), c.end);
  // The selection keeps the current track even when it covers all tracks.
  EXPECT_EQ(TheSelection().sel_track, 2);
  EXPECT_EQ(TheSelection().sel_all_tracks, c.all_tracks);
  EXPECT_EQ(TheSelection().sel_anchor_x, POINTER_NONE);
  // Tracks count from 0 in the song and from 1 in the text, so track 2 shows as Track3.
  EXPECT_EQ(ui.copy_bar_status_text,
            c.all_tracks ? "The selected range of all tracks" : "Track3'sThe selected range");
  EXPECT_FALSE(TheSong().can_undo);
}

// The grid is 4 beats of 4 steps.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, SelectionDrag,
    ::testing::Values(SelectionCase{"Steps", 0, false, 5, 9, 5, 9, 0},
                      SelectionCase{"Backwards", 0, false, 9, 3, 3, 9, 0},
                      SelectionCase{"AltSelectsBeats", POINTER_ALT, false, 5, 5, 4, 7, 0},
                      SelectionCase{"GridModeSelectsBeats", 0, true, 5, 9, 4, 11, 0},
                      SelectionCase{"ApplicationsKeySelectsMeasures", POINTER_APPS, false, 5, 17, 0, 31, 0},
                      SelectionCase{"CtrlSelectsOnAllTracks", POINTER_CTRL, false, 5, 6, 5, 6, 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PointerTest, TabTurnsAPressAnywhereRightOfTheKeysIntoASelection) {
  // The press lies among the notes and the drag ends in the pan band, yet neither places a note or
  // sets a pan; only the steps 5 and 8 count.
  Drag(X(5), Y(40), {{X(8), PanY(4)}}, POINTER_TAB);
  OnLeftRelease();
  EXPECT_EQ(TheSelection().sel_start(), 5);
  EXPECT_EQ(TheSelection().sel_end(), 8);
  EXPECT_TRUE(Records().empty());
  EXPECT_FALSE(TheSong().can_undo);
}

TEST_F(PointerTest, TabInTheKeyColumnTogglesAlwaysCurrentInstead) {
  OnLeftPress(10, Y(40), POINTER_TAB);
  EXPECT_EQ(AlwaysCurrent, 1);
  EXPECT_EQ(TheSelection().sel_track, NO_SELECTION);
}

struct ShiftCase {
  const char* name;
  int32_t step;
  int32_t start, end;
};
void PrintTo(const ShiftCase& c, std::ostream* out) { *out << c.name; }

class ShiftClick : public PointerTest, public ::testing::WithParamInterface<ShiftCase> {};

// What decides is the side of the start, not the distance: step 6 is 2 steps from the start and 5
// from the end, yet it moves the end. A click at or before the start moves the start.
TEST_P(ShiftClick, MovesTheNearerEnd) {
  TheSelection().sel_track = 0;
  TheSelection().sel_start() = 4;
  TheSelection().sel_end() = 11;
  // Set beforehand to show that a shift click changes the range only and keeps the choice of all
  // tracks.
  TheSelection().sel_all_tracks = 1;
  OnLeftPress(X(GetParam().step), SELECTION_Y, POINTER_SHIFT);
  OnLeftRelease();
  EXPECT_EQ(TheSelection().sel_start(), GetParam().start);
  EXPECT_EQ(TheSelection().sel_end(), GetParam().end);
  EXPECT_EQ(TheSelection().sel_all_tracks, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ShiftClick,
                         ::testing::Values(ShiftCase{"AfterTheStartMovesTheEnd", 14, 4, 14},
                                           ShiftCase{"InsideTheRangeMovesTheEndToo", 6, 4, 6},
                                           ShiftCase{"AtTheStartMovesTheStart", 4, 4, 11},
                                           ShiftCase{"BeforeTheStartMovesTheStart", 1, 1, 11}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PointerTest, ARightPressInTheSelectionBarRemovesTheSelection) {
  Drag(X(3), SELECTION_Y, {{X(6), SELECTION_Y}});
  OnLeftRelease();
  // Step 20 lies outside the selected 3 to 6; the press works there too.
  OnRightPress(X(20), SELECTION_Y, 0);
  EXPECT_EQ(TheSelection().sel_track, NO_SELECTION);
  EXPECT_EQ(ui.copy_bar_status_text, "");
}

struct MiddleCase {
  const char* name;
  int32_t step, key;
  unsigned flags;
  // With NO_SELECTION as the track, the case expects the selection to be gone, and its start, end
  // and all_tracks are not compared.
  int32_t track, start, end, all_tracks;
};
void PrintTo(const MiddleCase& c, std::ostream* out) { *out << c.name; }

class MiddleClick : public PointerTest, public ::testing::WithParamInterface<MiddleCase> {};

// The notes cover steps 4 to 7 on track 0, 10 to 12 on track 5 and 10 to 11 on track 6. At step
// 11, key 45, both later tracks match and track 6 wins, so the span is 10 to 11. At step 5, key
// 47, no note has that key, and the current track's note at that step is taken instead.
TEST_P(MiddleClick, SelectsTheSpanOfTheNoteUnderThePointer) {
  const MiddleCase& c = GetParam();
  Fill(0, {Note(4, 4, 40)});
  Fill(5, {Note(10, 3, 45)});
  Fill(6, {Note(10, 2, 45)});
  TheSelection().sel_track = 1;  // an earlier selection
  // The range 40 to 50 matches no expected result, so a click that left the old selection alone
  // would fail in every case.
  TheSelection().sel_start() = 40;
  TheSelection().sel_end() = 50;
  OnMiddlePress(X(c.step), Y(c.key), c.flags);
  EXPECT_EQ(TheSelection().sel_track, c.track);
  if (c.track >= 0) {
    EXPECT_EQ(TheSelection().sel_start(), c.start);
    EXPECT_EQ(TheSelection().sel_end(), c.end);
    EXPECT_EQ(TheSelection().sel_all_tracks, c.all_tracks);
  } else {
    EXPECT_EQ(ui.copy_bar_status_text, "");
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, MiddleClick,
    ::testing::Values(MiddleCase{"CurrentTracksNote", 6, 40, 0, 0, 4, 7, 0},
                      MiddleCase{"CtrlForAllTracks", 6, 40, POINTER_CTRL, 0, 4, 7, 1},
                      MiddleCase{"HighestTrackOfTheGroupWithThatKey", 11, 45, 0, 6, 10, 11, 0},
                      MiddleCase{"CurrentTracksNoteOfAnyKey", 5, 47, 0, 0, 4, 7, 0},
                      MiddleCase{"NothingThereRemovesTheSelection", 20, 40, 0, NO_SELECTION, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PointerTest, TheKeyColumnTogglesAlwaysCurrentAndTheLabels) {
  // Heights are measured from the bottom edge of the window: H - 120 is in the pan band and H - 50
  // in the volume band. Each press flips its switch, so the second one at H - 50 hides the volume
  // label again.
  const ViewState& view = TheView();
  OnLeftPress(10, H - 8, 0);
  EXPECT_EQ(AlwaysCurrent, 1);
  // The check mark in the menu has to follow the preference when it is changed by pointer.
  EXPECT_EQ(ui.menu_checked[CMD_ALWAYS_CURRENT_TRACK], true);
  OnLeftPress(10, H - 120, 0);
  EXPECT_EQ(view.show_pan_label, 1);
  OnLeftPress(10, H - 50, 0);
  EXPECT_EQ(view.show_volume_label, 1);
  OnLeftPress(10, H - 50, 0);
  EXPECT_EQ(view.show_volume_label, 0);
  // These are view settings, so no press here may touch the records or leave an undo step.
  EXPECT_FALSE(TheSong().can_undo);
  EXPECT_TRUE(Records().empty());
}

}  // namespace
