/*
 * Checks the arithmetic between client pixels and steps, keys, pan and volume, then the scroll and
 * zoom commands that move the same view. Conversions and commands share the state behind
 * TheView(): a test sets fields there, calls a function, and reads the result back from it or from
 * the fixture's host, which holds the scroll bars, hint and position texts last shown. Expected
 * steps rest on a grid of 4 x 4, 16 steps a measure, unless a test sets another. Many scroll tests
 * are sequences in which a call starts where the previous one ended, so reordering calls changes
 * the expected numbers.
 */
#include "view/geometry.h"

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "sound/sequencer.h"
#include "sound/transport.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/view_state.h"
#include "view/wheel_notches.h"
#include "view_fixture.h"

namespace {

class GeometryTest : public ViewFixture {};

// One row of the conversion table: the layout to set, the input, and the function under test. The
// functions take just the input and read the layout from the view state.
struct Conversion {
  const char* what;
  int32_t note_width, scroll_x, scroll_y, input, expected;
  int32_t (*convert)(int32_t);
};

// Steps follow scroll_x + (x - 64) / note_width with C++ division: x 50 gives -14 / 16 = 0 and
// stays at step 10, while x 0 gives -64 / 16 = -4 and step 6. Keys count down from 95 in rows of
// 12 px, so scroll_y 33 puts 95 - 33 = 62 on top. A pan unit is 5 px high, and one px of the
// volume band is worth 4.
TEST_F(GeometryTest, ConversionsFollowTheLayout) {
  TheView().client_width = 800;
  TheView().client_height = 600;
  const int32_t h = 600;
  const Conversion cases[] = {
      {"x 64 is step 0", 16, 0, 0, 64, 0, StepAtX},
      {"x 79 is still step 0", 16, 0, 0, 79, 0, StepAtX},
      {"x 80 is step 1", 16, 0, 0, 80, 1, StepAtX},
      {"width 4: x 68 is step 1", 4, 0, 0, 68, 1, StepAtX},
      {"scrolled", 16, 100, 0, 96, 102, StepAtX},
      {"left of the note area truncates toward zero", 16, 10, 0, 50, 10, StepAtX},
      {"far left goes below scroll_x", 16, 10, 0, 0, 6, StepAtX},
      {"step to x", 16, 10, 0, 12, 96, XOfStep},
      {"step left of the view", 8, 10, 0, 7, 40, XOfStep},
      {"default scroll: top row is key 62", 16, 0, 33, 0, 62, KeyAtY},
      {"y 12 is key 61", 16, 0, 33, 12, 61, KeyAtY},
      {"y 23 is key 61", 16, 0, 33, 23, 61, KeyAtY},
      {"key row top", 16, 0, 33, 61, 12, YOfKey},
      {"pan at H - 91 truncates to 0", 16, 0, 0, h - 91, 0, PanAtY},
      {"pan at H - 156 is 12", 16, 0, 0, h - 156, 12, PanAtY},
      {"volume at H - 21 is 4", 16, 0, 0, h - 21, 4, VolumeAtY},
      {"volume at H - 83 is 252", 16, 0, 0, h - 83, 252, VolumeAtY},
      {"pan mark of 0", 16, 0, 0, 0, h - 97, YOfPanMark},
      {"pan mark of 12", 16, 0, 0, 12, h - 157, YOfPanMark},
      {"volume mark of 200", 16, 0, 0, 200, h - 72, YOfVolumeMark},
  };
  for (const Conversion& c : cases) {
    // The layout must be in place before convert runs, and all three fields are written for each
    // row so that nothing carries over from the row before.
    TheView().NoteWidth = c.note_width;
    TheView().view_scroll.scroll_x = c.scroll_x;
    TheView().view_scroll.scroll_y = c.scroll_y;
    EXPECT_EQ(c.convert(c.input), c.expected) << c.what;
  }
}

// The end of a beat or measure is its last step, not the start of the next: step 21 lies in 16 to
// 31.
TEST_F(GeometryTest, SnappingUsesBeatsAndEightBitMeasures) {
  EXPECT_EQ(BeatStartOf(5), 4);
  EXPECT_EQ(BeatEndOf(5), 7);
  EXPECT_EQ(MeasureStartOf(21), 16);
  EXPECT_EQ(MeasureEndOf(21), 31);
  // 8 beats of 40 steps: 320 steps, 64 in eight bits.
  song().info.beats_per_measure = 8;
  song().info.steps_per_beat = 40;
  // With the full 320 steps the answer would be 0; the wrapped length of 64 gives 70 / 64 * 64 =
  // 64.
  EXPECT_EQ(MeasureStartOf(70), 64);
  // 4 x 64 = 256 is 0 in eight bits: the step stays instead of dividing by zero.
  song().info.beats_per_measure = 4;
  song().info.steps_per_beat = 64;
  EXPECT_EQ(MeasureStartOf(70), 70);
  EXPECT_EQ(MeasureEndOf(70), 70);
}

// The bands start 160, 88 and 16 px above the bottom edge: 440, 512 and 584 at a height of 600.
TEST_F(GeometryTest, RegionsOfTheClientArea) {
  ViewState& view = TheView();
  view.client_width = 800;
  view.client_height = 600;
  EXPECT_EQ(RegionAt(63, 10), ViewRegion::KeyColumn);
  EXPECT_EQ(RegionAt(64, 439), ViewRegion::NoteArea);
  EXPECT_EQ(RegionAt(64, 440), ViewRegion::PanBand);
  EXPECT_EQ(RegionAt(64, 512), ViewRegion::VolumeBand);
  EXPECT_EQ(RegionAt(64, 584), ViewRegion::SelectionBar);
  EXPECT_EQ(RegionAt(800, 10), ViewRegion::Outside);
  // The input ranges are narrower than the drawn bands: H - 157 lies in the pan band but takes no
  // pan input.
  EXPECT_FALSE(InPanInput(600 - 157));
  EXPECT_TRUE(InPanInput(600 - 156));
  EXPECT_FALSE(InPanInput(600 - 90));
  EXPECT_TRUE(InVolumeInput(600 - 83));
  EXPECT_FALSE(InVolumeInput(600 - 20));
  EXPECT_TRUE(InSelectionInput(600 - 2));
  EXPECT_FALSE(InSelectionInput(600 - 1));
}

// Clamping does not round to the even widths that zooming steps through: 9 stays 9.
TEST_F(GeometryTest, NoteWidthFromSettingsIsClamped) {
  EXPECT_EQ(ClampNoteWidth(2), 4);
  EXPECT_EQ(ClampNoteWidth(40), 16);
  EXPECT_EQ(ClampNoteWidth(9), 9);
}

class ScrollTest : public ViewFixture {
 protected:
  // The base set-up comes first. Resize then derives the vertical range from the height, and 16384
  // is 1024 measures of 16 steps.
  void SetUp() override {
    ViewFixture::SetUp();
    Resize(800, 600);
    SetScrollXMax(16384);
  }
};

// Paging back from inside a measure stops at its start, 20 to 16; from a measure start it goes to
// the one before, 16 to 0.
TEST_F(ScrollTest, PageLeftAndRightGoByMeasures) {
  ViewState& view = TheView();
  view.view_scroll.scroll_x = 20;
  ScrollHorizontal(SCROLL_PAGE_BACK);
  EXPECT_EQ(view.view_scroll.scroll_x, 16);
  ScrollHorizontal(SCROLL_PAGE_BACK);
  EXPECT_EQ(view.view_scroll.scroll_x, 0);
  ScrollHorizontal(SCROLL_PAGE_BACK);
  EXPECT_EQ(view.view_scroll.scroll_x, 0);
  ScrollHorizontal(SCROLL_PAGE_FORWARD);
  ScrollHorizontal(SCROLL_PAGE_FORWARD);
  EXPECT_EQ(view.view_scroll.scroll_x, 32);
  view.view_scroll.scroll_x = 16384;
  ScrollHorizontal(SCROLL_PAGE_FORWARD);
  EXPECT_EQ(view.view_scroll.scroll_x, 16384);
  ScrollHorizontal(SCROLL_LINE_FORWARD);
  EXPECT_EQ(view.view_scroll.scroll_x, 16384);
  // The bar, the position texts and the picture follow.
  EXPECT_EQ(host.horizontal.pos, 16384);
  // 16384 / 16 = 1024 with no steps left over.
  EXPECT_EQ(host.measure, 1024);
  EXPECT_EQ(host.step, 0);
  ASSERT_FALSE(host.invalidated.empty());
  EXPECT_EQ(host.invalidated.back().right, 800);
}

// The thumb position keeps its low 16 bits, 0x12345 becoming 0x2345, and 90 stands although
// scroll_y_max is 64. SCROLL_END ignores the position passed with it.
TEST_F(ScrollTest, ThumbPositionsAreSixteenBitAndUnclamped) {
  const ViewState& view = TheView();
  ScrollHorizontal(SCROLL_THUMB_TRACK, 0x12345);
  EXPECT_EQ(view.view_scroll.scroll_x, 0x2345);
  ScrollVertical(SCROLL_THUMB_POSITION, 90);
  EXPECT_EQ(view.view_scroll.scroll_y, 90);
  ScrollHorizontal(SCROLL_END, 7);
  EXPECT_EQ(view.view_scroll.scroll_x, 0x2345);
}

// A page is 12 rows: 5 - 12 stops at 0, 60 + 12 at 64, and 64 - 12 gives 52.
TEST_F(ScrollTest, VerticalPagesAreOctavesWithinTheRange) {
  ViewState& view = TheView();
  // 600 px: 100 - (600 - 158) / 12 = 64.
  EXPECT_EQ(view.view_scroll.scroll_y_max, 64);
  EXPECT_EQ(host.vertical.max, 64);
  view.view_scroll.scroll_y = 5;
  ScrollVertical(SCROLL_PAGE_BACK);
  EXPECT_EQ(view.view_scroll.scroll_y, 0);
  view.view_scroll.scroll_y = 60;
  ScrollVertical(SCROLL_PAGE_FORWARD);
  EXPECT_EQ(view.view_scroll.scroll_y, 64);
  ScrollVertical(SCROLL_PAGE_BACK);
  EXPECT_EQ(view.view_scroll.scroll_y, 52);
}

// Height 0 put through the range formula would give 100 + 158 / 12 = 113, so the stored range
// stays at 64 while the bar is set to 60.
TEST_F(ScrollTest, ZeroHeightKeepsTheRange) {
  OnViewResize(0);
  EXPECT_EQ(TheView().view_scroll.scroll_y_max, 64);
  EXPECT_EQ(host.vertical.max, 60);
}

TEST_F(ScrollTest, ArrowKeysStepAndClampBothAxes) {
  ViewState& view = TheView();
  view.view_scroll.scroll_y = 70;  // above the range after a resize: the next move clamps it
  // The key moves along x, yet scroll_y is pulled from 70 to 64 as well.
  ScrollByArrowKey(ARROW_LEFT);
  EXPECT_EQ(view.view_scroll.scroll_x, 0);
  EXPECT_EQ(view.view_scroll.scroll_y, 64);
  ScrollByArrowKey(ARROW_RIGHT);
  ScrollByArrowKey(ARROW_UP);
  EXPECT_EQ(view.view_scroll.scroll_x, 1);
  EXPECT_EQ(view.view_scroll.scroll_y, 63);
}

// The sign of the delta sets the direction, not the distance: -1 moves four rows just as -120
// moves four steps. A delta of 0 counts as upward, hence 14 back to 10.
TEST_F(ScrollTest, WheelMovesFourRowsOrWithAModifierFourSteps) {
  ViewState& view = TheView();
  view.view_scroll.scroll_y = 10;
  ScrollByWheel(-120, true);
  EXPECT_EQ(view.view_scroll.scroll_x, 4);
  ScrollByWheel(-1, false);
  EXPECT_EQ(view.view_scroll.scroll_y, 14);
  ScrollByWheel(0, false);
  EXPECT_EQ(view.view_scroll.scroll_y, 10);
  ScrollByWheel(480, true);
  EXPECT_EQ(view.view_scroll.scroll_x, 0);
}

// The first delta is sideways and the second vertical; the sideways one reaches scroll_x without
// the modifier.
TEST_F(ScrollTest, ASidewaysSwipeScrollsTheStepsNotTheKeys) {
  ViewState& view = TheView();
  view.view_scroll.scroll_y = 10;
  WheelNotches notches;
  ScrollByWheelEvent(notches, -120, 0, false);
  EXPECT_EQ(view.view_scroll.scroll_x, 4);
  EXPECT_EQ(view.view_scroll.scroll_y, 10);
  ScrollByWheelEvent(notches, 0, -120, false);
  EXPECT_EQ(view.view_scroll.scroll_x, 4);
  EXPECT_EQ(view.view_scroll.scroll_y, 14);
}

// While stopped, the play position follows scroll_x to 1. The second scroll happens during
// playback and must leave it there.
TEST_F(ScrollTest, HorizontalScrollSeeksOnlyWhenStopped) {
  SeekPlayPosition(0);
  ScrollHorizontal(SCROLL_LINE_FORWARD);
  EXPECT_EQ(TheTransport().play_position.load(), 1);
  TheTransport().playing = true;
  ScrollHorizontal(SCROLL_LINE_FORWARD);
  TheTransport().playing = false;
  EXPECT_EQ(TheTransport().play_position.load(), 1);
}

// Lowering the maximum also pulls in a position already beyond it: 13000 becomes 12288.
TEST_F(ScrollTest, ScrollXMaxFollowsTheGrid) {
  ViewState& view = TheView();
  view.view_scroll.scroll_x = 13000;
  SetScrollXMax(3 * 4 * 1024);
  EXPECT_EQ(view.scroll_x_max, 12288);
  EXPECT_EQ(view.view_scroll.scroll_x, 12288);
  EXPECT_EQ(host.horizontal.max, 12288);
  SetScrollX(20000);
  EXPECT_EQ(view.view_scroll.scroll_x, 12288);
}

// A saved position above the range survives loading and saving unchanged, even though the bar's
// maximum is 60.
TEST_F(ScrollTest, ViewSettingsKeepVposUnclamped) {
  const ViewState& view = TheView();
  LoadViewSettings(90);
  EXPECT_EQ(view.view_scroll.scroll_y, 90);
  EXPECT_EQ(view.view_scroll.scroll_x, 0);
  EXPECT_EQ(host.vertical.max, 60);
  EXPECT_EQ(host.vertical.pos, 90);
  EXPECT_EQ(SaveViewSettings(), 90);
}

TEST_F(ScrollTest, ZoomStepsByTwoLabelsAndGreysAtTheLimits) {
  ViewState& view = TheView();
  ZoomIn();
  EXPECT_EQ(view.NoteWidth, 16);
  EXPECT_EQ(host.hint, "[100%]");
  EXPECT_FALSE(host.zoom_in_enabled);
  // Labels are width / 16, from 14 px = 87.5% down to 4 px = 25%. The seventh call finds the width
  // at its minimum and repeats the last label.
  const char* expected[] = {"[87.5%]", "[75%]", "[62.5%]", "[50%]", "[37.5%]", "[25.%]", "[25.%]"};
  for (const char* label : expected) {
    ZoomOut();
    EXPECT_EQ(host.hint, label);
  }
  EXPECT_EQ(view.NoteWidth, 4);
  EXPECT_FALSE(host.zoom_out_enabled);
  EXPECT_TRUE(host.zoom_in_enabled);
  ZoomIn();
  EXPECT_EQ(host.hint, "[37.5%]");
  // An odd width from a hand-edited file leaves the label alone.
  view.NoteWidth = 7;
  // A marker text shows that ZoomIn writes no hint for width 9.
  host.hint = "before";
  ZoomIn();
  EXPECT_EQ(view.NoteWidth, 9);
  EXPECT_EQ(host.hint, "before");
  EXPECT_STREQ(ZoomLabel(4, false), "[25%]");
}

// Zooming holds the leftmost step, not the middle of the view. The width expected below relies on
// starting at 16 px, one zoom step above 14.
TEST_F(ScrollTest, ZoomKeepsTheLeftEdge) {
  ViewState& view = TheView();
  view.view_scroll.scroll_x = 40;
  ZoomOut();
  EXPECT_EQ(view.view_scroll.scroll_x, 40);
  // The strips were drawn anew at 14 px a step: two measures of 16 steps.
  EXPECT_EQ(TheRenderer().key_grid_strip.width, 2 * 16 * 14);
}

}  // namespace
