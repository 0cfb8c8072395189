// Left and right presses and the stretch in the note area, through the
// window-free handlers.
#include "model/undo.h"
#include "pointer_fixture.h"
#include "view/view_state.h"

namespace {

// One click on track 0: the notes there before it, the settings it runs under and the track it
// must leave. A note the click creates is spelled out with volume 200 and pan 6, the track's
// defaults.
struct PressCase {
  const char* name;
  std::vector<TestRecord> before;
  int32_t note_width;
  int32_t step, key;
  bool press_stretch;    // EnablePressNoteStretch
  int32_t last_stretch;  // last_stretch_length before the press
  std::vector<TestRecord> after;
  bool undo_step;
};
// A failure names the case, not its bytes.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class NotePress : public PointerTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(NotePress, ChangesTheCurrentTrackAsTheGestureSays) {
  const PressCase& c = GetParam();
  for (const TestRecord& r : c.before) PlaceRecord(TheSong(), 0, r);
  // The zoom has to be set before Click, because X() adds half of NoteWidth to reach the middle of
  // the cell: 8 px at full zoom, 2 px at a width of 4.
  TheView().NoteWidth = c.note_width;
  EnablePressNoteStretch = c.press_stretch;
  TheNotePrimitives().last_stretch_length = c.last_stretch;
  // Read after the track is filled, so that the difference below belongs to the click alone.
  // Comparing counts also catches a click that leaves two undo steps instead of one.
  const int32_t steps = UndoSteps();
  Click(c.step, c.key);
  EXPECT_EQ(Records(), c.after);
  EXPECT_EQ(UndoSteps(), steps + (c.undo_step ? 1 : 0));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, NotePress,
    ::testing::Values(
        PressCase{"EmptyTrackGetsOneStepNote", {}, 16, 4, 40, true, 1, {{4, 1, 40, 200, 6}}, true},
        PressCase{"SameKeyGrowsByOneAndSwallowsTheNoteItNowReaches",
                  {{4, 2, 40}, {6, 1, 45}}, 16, 4, 40, true, 1, {{4, 3, 40}}, true},
        PressCase{"SameKeyWithoutPressStretchTakesTheLastStretch",
                  {{4, 2, 40}}, 16, 4, 40, false, 5, {{4, 5, 40}}, true},
        PressCase{"OtherKeyReKeysAndShortensTheNoteBefore",
                  {{0, 8, 38}, {4, 3, 40}}, 16, 4, 45, true, 1, {{0, 4, 38}, {4, 3, 45}}, true},
        PressCase{"NewNoteInsideAnotherCutsItThere",
                  {{0, 8, 38}}, 16, 3, 42, true, 1, {{0, 3, 38}, {3, 1, 42, 200, 6}}, true},
        PressCase{"NarrowZoomPullsBackOntoTheHeadEvenOnAnotherRow",
                  {{4, 6, 40}}, 4, 7, 45, true, 1, {{4, 6, 45}}, true},
        PressCase{"NarrowZoomPullsBackNoFurtherThanOneHead",
                  {{4, 6, 40}}, 4, 9, 45, true, 1, {{4, 5, 40}, {9, 1, 45, 200, 6}}, true},
        PressCase{"FullZoomNeverPullsBack",
                  {{4, 6, 40}}, 16, 5, 40, true, 1, {{4, 1, 40}, {5, 1, 40, 200, 6}}, true},
        PressCase{"LengthTwoFiftyFiveIsNotExtendedAndLeavesNoUndoStep",
                  {{4, 255, 40}}, 16, 4, 40, true, 1, {{4, 255, 40}}, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PointerTest, APressOnAFullPoolChangesNothingAndLeavesNoUndoStep) {
  // One-step notes on the even steps leave every odd step free. The click on step 1 therefore hits
  // no note, and only the used-up pool can keep a new one from appearing there.
  for (int i = 0; i < NOTES_PER_TRACK; ++i) PlaceRecord(TheSong(), 0, Note(2 * i, 1, 40));
  const std::vector<TestRecord> before = Records();
  Click(1, 40);
  EXPECT_EQ(Records(), before);
  EXPECT_FALSE(TheSong().can_undo);
}

TEST_F(PointerTest, ARowAboveTheTopKeyIsIgnored) {
  // Scroll 40 puts key 55 in the top row, so the top row is 95 - scroll_y. At -2 the first two
  // rows would be 97 and 96, and the click on 97 lands in the upper one.
  TheView().view_scroll.scroll_y = -2;  // the two top rows show no key
  Click(4, 97);
  EXPECT_TRUE(Records().empty());
  EXPECT_FALSE(TheSong().can_undo);
}

TEST_F(PointerTest, AStretchFromTenToThirteenGivesFourStepsAndTrimsOnRelease) {
  Fill(0, {Note(12, 3, 45)});
  Drag(X(10), Y(40), {{X(11), Y(40)}, {X(13), Y(40)}});
  // The pressed step counts too: 13 - 10 + 1 = 4. While the button is down the note may run over
  // its neighbour at step 12; the overlap is resolved only on release.
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Placed(10, 4, 40), Note(12, 3, 45)}));
  EXPECT_EQ(TheNotePrimitives().last_stretch_length, 4);
  OnLeftRelease();
  // Cut back to the start of the next note, 12 - 10 = 2, although last_stretch_length was 4 just
  // before.
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Placed(10, 2, 40), Note(12, 3, 45)}));
  // The press, the stretch and the trim are one undo step.
  UndoCommand();
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Note(12, 3, 45)}));
}

TEST_F(PointerTest, AStretchIgnoresOtherRowsOnThePressedStepAndNeverGoesBelowOneStep) {
  Drag(X(10), Y(40), {{X(10), Y(44)}});
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Placed(10, 1, 40)}));
  OnPointerMove(X(14), Y(44), POINTER_LEFT);
  // Left of the pressed step the count would be 6 - 10 + 1 = -3; the length is held at 1, and so
  // is the remembered stretch.
  OnPointerMove(X(6), Y(40), POINTER_LEFT);
  OnLeftRelease();
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Placed(10, 1, 40)}));
  EXPECT_EQ(TheNotePrimitives().last_stretch_length, 1);
}

TEST_F(PointerTest, ADrumTrackNoteIsPlacedButNotStretched) {
  TheSong().current_track = 8;
  // The same three-step drag that lengthens a note on track 0 leaves this one at length 1.
  Drag(X(10), Y(40), {{X(13), Y(40)}});
  OnLeftRelease();
  EXPECT_EQ(Records(8), (std::vector<TestRecord>{Placed(10, 1, 40, 8)}));
}

TEST_F(PointerTest, WithoutDragModeAMoveDoesNotStretch) {
  DragMode = 0;
  Drag(X(10), Y(40), {{X(13), Y(40)}});
  OnLeftRelease();
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Placed(10, 1, 40)}));
}

// At 4 px per step a head is four steps wide: the press acts on the head and
// the stretch counts from the pressed step, so a wobble inside the head does
// not change the length.
TEST_F(PointerTest, ANarrowZoomStretchActsOnThePulledBackHead) {
  TheView().NoteWidth = 4;
  Fill(0, {Note(4, 3, 40)});
  Drag(X(6), Y(40), {{X(6) + 1, Y(40)}});
  // Step 6 is within one head of the note at 4, so the press adds a step to that note, 3 to 4. The
  // move by one pixel stays in the same cell and changes nothing.
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Note(4, 4, 40)}));
  OnPointerMove(X(11), Y(40), POINTER_LEFT);
  OnLeftRelease();
  // Counted from the pressed step: 11 - 6 + 1 = 6. Counting from the head at step 4 would give 8.
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Note(4, 6, 40)}));
}

TEST_F(PointerTest, ALeftReleaseOutsideTheWindowEndsTheStretchAtTheNextMove) {
  Fill(0, {Note(12, 3, 45)});
  Drag(X(10), Y(40), {{X(14), Y(40)}});
  // A move without POINTER_LEFT stands in for the release that never arrived. It trims the note to
  // 12 - 10 = 2 as a release would, and its own position, step 20, does not stretch anything.
  OnPointerMove(X(20), Y(40), 0);  // the left button is up now
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Placed(10, 2, 40), Note(12, 3, 45)}));
  EXPECT_EQ(TheRoll().pointer.stretch_start, POINTER_UNSET);
}

struct RightCase {
  const char* name;
  bool press_stretch;
  std::vector<TestRecord> after;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RightCase.
void PrintTo(const RightCase& c, std::ostream* out) { *out << c.name; }

class RightPressOnNote : public PointerTest, public ::testing::WithParamInterface<RightCase> {};

TEST_P(RightPressOnNote, ShortensOrRemoves) {
  EnablePressNoteStretch = GetParam().press_stretch;
  Fill(0, {Note(4, 3, 40)});
  OnRightPress(X(4), Y(40), 0);
  OnRightRelease();
  EXPECT_EQ(Records(), GetParam().after);
  // Shortening and removing both count as edits, so either one must be undoable.
  EXPECT_TRUE(TheSong().can_undo);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RightPressOnNote,
                         ::testing::Values(RightCase{"PressStretchShortensByOne", true, {{4, 2, 40}}},
                                           RightCase{"OtherwiseRemoves", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PointerTest, ARightPressOnAnotherTrackOfTheGroupMakesItCurrent) {
  Fill(3, {Note(4, 3, 40)});
  Fill(9, {Note(4, 3, 44)});
  // Step 5 is inside the note that covers steps 4 to 6, so its body answers the press as well as
  // its head. The press only switches tracks: the note stays whole and no undo step appears.
  OnRightPress(X(5), Y(40), 0);
  EXPECT_EQ(TheSong().current_track, 3);
  EXPECT_EQ(Records(3), (std::vector<TestRecord>{Note(4, 3, 40)}));
  EXPECT_FALSE(TheSong().can_undo);
  OnRightPress(X(5), Y(44), 0);  // a drum track is another group
  EXPECT_EQ(TheSong().current_track, 3);
}

TEST_F(PointerTest, ARightPressOnEmptyPlacesLeavesNoUndoStep) {
  // One press in each band of the window: a note row, then the pan area at y = 480 - 94 - 30 =
  // 356, the volume area at 480 - 45 = 435 and the selection strip at 472.
  for (int32_t y : {Y(40), PanY(6), VolumeY(100), SELECTION_Y}) OnRightPress(X(4), y, 0);
  OnRightPress(10, Y(40), 0);  // the key column
  OnRightRelease();
  EXPECT_FALSE(TheSong().can_undo);
}

TEST_F(PointerTest, NothingIsEditedWhilePlaying) {
  Fill(0, {Note(4, 3, 40)});
  TheTransport().playing = true;
  Click(8, 40);
  OnRightPress(X(4), Y(40), 0);
  // The pan drag runs from step 2 to step 5, across the note at step 4, so a pan edit that got
  // through would have a note to act on.
  OnLeftPress(X(2), PanY(3), 0);
  OnPointerMove(X(5), PanY(3), POINTER_LEFT);
  TheTransport().playing = false;
  EXPECT_EQ(Records(), (std::vector<TestRecord>{Note(4, 3, 40)}));
  EXPECT_FALSE(TheSong().can_undo);
}

TEST_F(PointerTest, TheSideButtonsStepThroughTheTracks) {
  OnSideButton(1);
  EXPECT_EQ(TheSong().current_track, 1);
  OnSideButton(2);
  // The first press of button 2 goes from track 1 back to 0; this one wraps round from 0 to 15.
  OnSideButton(2);
  EXPECT_EQ(TheSong().current_track, 15);
}

}  // namespace
