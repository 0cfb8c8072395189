#include "view/renderer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "edit/selection.h"
#include "view/back_buffer_ahead.h"
#include "view/geometry.h"
#include "view/scrolling.h"
#include "view/skin_layout.h"
#include "view/track_order.h"
#include "view/view_state.h"
#include "view_fixture.h"

namespace {

class RendererTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    TheView().view_scroll.scroll_y = 33;  // top row is key 62
  }
  void Render(int32_t w = 800, int32_t h = 600) { Resize(w, h); }
  static int32_t RowOf(int key) { return (95 - key - 33) * 12; }
  bool ShowsSquashed(int32_t x, int32_t y, PixelRect cell, int32_t w) const {
    return PictureShows(x, y, SKIN_NOTE, cell.left, cell.top, 2, cell.Height()) &&
           PictureShows(x + 2, y, SKIN_NOTE, cell.left + 2, cell.top, w - 4, cell.Height()) &&
           PictureShows(x + w - 2, y, SKIN_NOTE, cell.left + 14, cell.top, 2, cell.Height());
  }
};

TEST_F(RendererTest, CurrentTrackHeadAndTailsAtFullWidth) {
  SetTrack(0, {{2, 3, 60}});
  Render();
  const int32_t y = RowOf(60);
  EXPECT_TRUE(PictureShowsCell(96, y + 2, SKIN_NOTE, cells::HeadCurrent(0)));
  EXPECT_TRUE(PictureShowsCell(112, y + 3, SKIN_NOTE, cells::TailCurrent(0)));
  EXPECT_TRUE(PictureShowsCell(128, y + 3, SKIN_NOTE, cells::TailCurrent(0)));
  EXPECT_FALSE(PictureShowsCell(144, y + 3, SKIN_NOTE, cells::TailCurrent(0)));
}

TEST_F(RendererTest, NarrowZoomKeepsTheEdgeColumnsOfTailsAndHeads) {
  TheView().NoteWidth = 4;
  NoteEnlarge = 0;
  SetTrack(0, {{2, 3, 60}});
  Render();
  const int32_t y = RowOf(60);
  // x = 64 + 2 x 4: a head of 2 + 2 columns, then tails of 2 + 2 columns.
  EXPECT_TRUE(ShowsSquashed(72, y + 2, cells::HeadCurrent(0), 4));
  EXPECT_TRUE(ShowsSquashed(76, y + 3, cells::TailCurrent(0), 4));
  EXPECT_TRUE(ShowsSquashed(80, y + 3, cells::TailCurrent(0), 4));
}

TEST_F(RendererTest, NoteEnlargeWidensShortHeadsUpToTheWholeCell) {
  TheView().NoteWidth = 4;
  SetTrack(0, {{2, 3, 60}, {10, 5, 50}});
  Render();
  EXPECT_TRUE(ShowsSquashed(72, RowOf(60) + 2, cells::HeadCurrent(0), 12));
  EXPECT_TRUE(PictureShowsCell(104, RowOf(50) + 2, SKIN_NOTE, cells::HeadCurrent(0)));
  // The fifth step reaches out from under the 16-column head.
  EXPECT_TRUE(ShowsSquashed(120, RowOf(50) + 3, cells::TailCurrent(0), 4));
}

TEST_F(RendererTest, OtherTracksSlideAndStayUnderTheCurrentOne) {
  SetTrack(0, {{4, 1, 60}});
  SetTrack(1, {{4, 1, 60}});
  SetTrack(6, {{8, 1, 60}});
  SetTrack(9, {{8, 1, 58}});  // drum group: not drawn without DrawDouble
  DrawDouble = 0;
  Render();
  const int32_t y = RowOf(60);
  EXPECT_TRUE(PictureShowsCell(128, y + 2, SKIN_NOTE, cells::HeadCurrent(0)));
  // Track 7 (index 6) slides 2 rows up.
  EXPECT_TRUE(PictureShowsCell(192, y + 2 - 2, SKIN_NOTE, cells::HeadOther(6)));
  EXPECT_FALSE(PictureShowsCell(192, RowOf(58) + 2, SKIN_NOTE, cells::HeadOther(9)));
  SlideOverlapNoteMode = 0;
  Render();
  EXPECT_TRUE(PictureShowsCell(192, y + 2, SKIN_NOTE, cells::HeadOther(6)));
}

TEST_F(RendererTest, DrawDoubleDimsTheOtherGroup) {
  song().current_track = 10;
  SetTrack(3, {{4, 1, 61}, {6, 1, 60}});  // a black key and a white key
  SetTrack(10, {{8, 1, 40}});
  Render();
  // Track 4 (index 3) keeps its slide of one row down while dimmed.
  EXPECT_TRUE(PictureShowsCell(128, RowOf(61) + 3, SKIN_NOTE, cells::DIMMED_HEAD_BLACK));
  EXPECT_TRUE(PictureShowsCell(160, RowOf(60) + 3, SKIN_NOTE, cells::DIMMED_HEAD_WHITE));
  EXPECT_TRUE(PictureShowsCell(192, RowOf(40) + 2, SKIN_NOTE, cells::HeadCurrent(10)));
}

TEST_F(RendererTest, MarksOfTheCurrentTrackEvenWhenItsRowIsHidden) {
  // Key 90 is above the top row; the event has no key at all.
  SetTrack(0, {{1, 1, 90, 100, 3}, {5, 1, NO_CHANGE, 200, NO_CHANGE}});
  Render();
  EXPECT_TRUE(PictureShowsCell(80, 600 - 15 - 97, SKIN_NOTE, cells::MARK));
  EXPECT_TRUE(PictureShowsCell(80, 600 - 25 - 22, SKIN_NOTE, cells::MARK));
  EXPECT_TRUE(PictureShowsCell(144, 600 - 72, SKIN_NOTE, cells::MARK));
}

TEST_F(RendererTest, ANoteBeganLeftOfTheViewStillShowsItsTail) {
  SetTrack(0, {{0, 10, 60}, {3, 1, NO_CHANGE, 50}, {12, 1, 61}});
  TheView().view_scroll.scroll_x = 4;
  Render();
  // Step 5 of the note that starts at 0 is at x = 64 + 16.
  EXPECT_TRUE(PictureShowsCell(80, RowOf(60) + 3, SKIN_NOTE, cells::TailCurrent(0)));
}

TEST_F(RendererTest, RecordsAtFarOffStepsStayOutOfTheView) {
  const Renderer& renderer = TheRenderer();
  // 32-bit pixel arithmetic would put this note's tails at x = 0, 16, ...,
  // and the loop end and the selection at x = 224 (2^28 steps of 16 px wrap
  // to 0). A damaged file can hold such steps.
  Render();
  const std::vector<uint32_t> empty = renderer.back_buffer.pixels;
  SetTrack(0, {{2147483642, 10, 60, 100, 6}});
  song().info.loop_end = (1 << 28) + 10;
  TheSelection().sel_track = 0;
  TheSelection().sel_start() = (1 << 28) + 10;
  TheSelection().sel_end() = (1 << 28) + 20;
  RenderView();
  EXPECT_EQ(renderer.back_buffer.pixels, empty);
}

TEST_F(RendererTest, OneStepSelectionShowsTheSingleCell) {
  TheSelection().sel_track = 0;
  TheSelection().sel_start() = TheSelection().sel_end() = 5;
  Render();
  EXPECT_TRUE(PictureShowsCell(144, 600 - 13, SKIN_NOTE, cells::SEL_SINGLE));
  TheView().NoteWidth = 8;
  Render();
  EXPECT_TRUE(ShowsSquashed(104, 600 - 13, cells::SEL_SINGLE, 8));
}

TEST_F(RendererTest, SelectionStylesAndAllTracksTicks) {
  TheSelection().sel_track = 3;  // another track than the current one
  TheSelection().sel_start() = 1;
  TheSelection().sel_end() = 6;
  Render();
  const int32_t y = 600 - 13;
  EXPECT_TRUE(PictureShowsCell(80, y, SKIN_NOTE, cells::SEL_START_OTHER));
  EXPECT_TRUE(PictureShowsCell(96, y, SKIN_NOTE, cells::SEL_MIDDLE_OTHER));
  EXPECT_TRUE(PictureShowsCell(160, y, SKIN_NOTE, cells::SEL_END_OTHER));
  TheSelection().sel_all_tracks = 1;
  Render();
  EXPECT_TRUE(PictureShowsCell(80, y, SKIN_NOTE, cells::SEL_START_OWN));
  EXPECT_TRUE(PictureShowsCell(128, y, SKIN_NOTE, cells::SEL_ALL_TRACKS_TICK));  // step 4
  EXPECT_TRUE(PictureShowsCell(144, y, SKIN_NOTE, cells::SEL_MIDDLE_OWN));
}

TEST_F(RendererTest, SelectionsReachingPastTheView) {
  TheSelection().sel_track = 0;
  TheView().view_scroll.scroll_x = 100;
  TheSelection().sel_start() = 90;
  TheSelection().sel_end() = 200;  // covers the whole 800 px view
  Render();
  const int32_t y = 600 - 13;
  for (int32_t x = 64; x + 16 <= 800; x += 16) {
    EXPECT_TRUE(PictureShowsCell(x, y, SKIN_NOTE, cells::SEL_MIDDLE_OWN)) << x;
  }
  TheSelection().sel_end() = 99;  // ends left of the view
  Render();
  EXPECT_TRUE(PictureShows(64, 600 - 16, SKIN_PAN, 80, 144, 16, 16));  // step 100 starts a beat
}

TEST_F(RendererTest, SelectionBarAloneIsRedrawnOverTheBandStrip) {
  TheSelection().sel_track = 0;
  TheSelection().sel_start() = 2;
  TheSelection().sel_end() = 4;
  Render();
  TheSelection().sel_start() = TheSelection().sel_end() = 6;
  RenderSelectionBar();
  EXPECT_TRUE(PictureShows(96, 600 - 16, SKIN_PAN, 96, 144, 16, 16));  // the old start cell is gone
  EXPECT_TRUE(PictureShowsCell(160, 600 - 13, SKIN_NOTE, cells::SEL_SINGLE));
}

TEST_F(RendererTest, MeasureNumbersShowThreeOrFourDigits) {
  ViewState& view = TheView();
  view.view_scroll.scroll_x = 7 * 16;
  Render();
  EXPECT_TRUE(PictureShowsCell(65, 0, SKIN_NUMBER, cells::MeasureDigit(0)));
  EXPECT_TRUE(PictureShowsCell(73, 0, SKIN_NUMBER, cells::MeasureDigit(0)));
  EXPECT_TRUE(PictureShowsCell(81, 0, SKIN_NUMBER, cells::MeasureDigit(7)));
  view.view_scroll.scroll_x = 1234 * 16;
  Render();
  EXPECT_TRUE(PictureShowsCell(65, 0, SKIN_NUMBER, cells::MeasureDigit(1)));
  EXPECT_TRUE(PictureShowsCell(73, 0, SKIN_NUMBER, cells::MeasureDigit(2)));
  EXPECT_TRUE(PictureShowsCell(81, 0, SKIN_NUMBER, cells::MeasureDigit(3)));
  EXPECT_TRUE(PictureShowsCell(89, 0, SKIN_NUMBER, cells::MeasureDigit(4)));
  // The next measure begins 256 px further right.
  EXPECT_TRUE(PictureShowsCell(65 + 256 + 24, 0, SKIN_NUMBER, cells::MeasureDigit(5)));
}

TEST_F(RendererTest, NoMeasureNumbersWhenTheCountOverflowsEightBits) {
  song().info.beats_per_measure = 1;
  song().info.steps_per_beat = 1;
  Render(16 * 130, 600);
  EXPECT_FALSE(PictureShowsCell(65, 0, SKIN_NUMBER, cells::MeasureDigit(0)));
}

TEST_F(RendererTest, LoopMarkersRiseAboveTheSecondNumberRowOnTallWindows) {
  song().info.loop_start = 2;
  song().info.loop_end = 6;
  Render(800, 550);
  EXPECT_TRUE(PictureShowsCell(96, 550 - 172, SKIN_NOTE, cells::LOOP_START));
  EXPECT_TRUE(PictureShowsCell(160, 550 - 172, SKIN_NOTE, cells::LOOP_END));
  EXPECT_FALSE(PictureShowsCell(65, 550 - 172, SKIN_NUMBER, cells::MeasureDigit(0)));
  Render(800, 551);
  EXPECT_TRUE(PictureShowsCell(96, 551 - 184, SKIN_NOTE, cells::LOOP_START));
  EXPECT_TRUE(PictureShowsCell(160, 551 - 184, SKIN_NOTE, cells::LOOP_END));
  EXPECT_TRUE(PictureShowsCell(65, 551 - 172, SKIN_NUMBER, cells::MeasureDigit(0)));
}

TEST_F(RendererTest, KeyColumnLabelsAndPressedKeys) {
  ViewState& view = TheView();
  view.pressed_keys[60] = 1;
  AlwaysCurrent = 1;
  view.show_volume_label = 1;
  Render();
  EXPECT_TRUE(PictureShows(0, RowOf(60), SKIN_MUSIC, 112, cells::PressedKey(0).top, 55, 12));
  EXPECT_TRUE(PictureShows(64, RowOf(60), SKIN_MUSIC, 176, cells::PressedKey(0).top, 32, 12));
  // The octave-mates, left of the octave number that is drawn over them.
  EXPECT_TRUE(PictureShows(0, RowOf(48), SKIN_MUSIC, 208, cells::OctaveMateKey(0).top, 55, 12));
  EXPECT_TRUE(PictureShows(0, RowOf(36), SKIN_MUSIC, 208, cells::OctaveMateKey(0).top, 55, 12));
  EXPECT_TRUE(PictureShowsCell(55, RowOf(48), SKIN_NUMBER, cells::OctaveDigit(4)));
  EXPECT_TRUE(PictureShowsCell(0, 600 - 16, SKIN_NOTE, cells::LABEL_CURRENT));
  EXPECT_TRUE(PictureShowsCell(0, 600 - 88, SKIN_NOTE, cells::LABEL_VOLUME_OVERLAY));
  EXPECT_TRUE(PictureShows(0, 600 - 160, SKIN_PAN, 0, 0, 64, 72));
}

TEST_F(RendererTest, GridStripsNeedAMeasure) {
  Render();
  EXPECT_FALSE(RebuildGridStrips(0, 4));
  EXPECT_TRUE(TheRenderer().key_grid_strip.Empty());
  RenderView();  // draws without strips rather than failing
  EXPECT_EQ(Picture(400, 100), 0xff000000u);
}

TEST_F(RendererTest, GridColumnsComeFromTheirCells) {
  Render();
  // Step 0 is a measure start, 4 a beat start, 1 a plain step.
  // scroll_y 33 starts the octave strip 108 rows above the top: row 36 shows its row 0.
  EXPECT_TRUE(PictureShows(64, 36, SKIN_MUSIC, 64, 0, 16, 144 - 36));
  EXPECT_TRUE(PictureShows(64 + 16 * 4, 36, SKIN_MUSIC, 80, 0, 16, 144 - 36));
  EXPECT_TRUE(PictureShows(64 + 16 * 4, 600 - 160, SKIN_PAN, 80, 0, 16, 160));
  EXPECT_TRUE(PictureShows(64 + 16, 600 - 160, SKIN_PAN, 96, 0, 16, 160));
  TheView().NoteWidth = 6;
  Render();
  EXPECT_TRUE(PictureShows(64 + 6, 600 - 160, SKIN_PAN, 97, 0, 6, 160));
}

TEST_F(RendererTest, RowsBelowTheEightOctavesAreBlack) {
  ViewState& view = TheView();
  view.view_scroll.scroll_y = 0;
  Render(800, 1400);  // the octaves cover rows 0 .. 1151 now
  view.view_scroll.scroll_y = 5;
  RenderView();  // and rows -60 .. 1091 here: what the first render left must go
  for (int32_t x : {10, 400}) {
    EXPECT_EQ(Picture(x, 1100), 0xff000000u) << x;
    EXPECT_EQ(Picture(x, 1239), 0xff000000u) << x;
  }
  EXPECT_TRUE(PictureShows(0, 1400 - 160, SKIN_PAN, 0, 0, 64, 160));
}

TEST_F(RendererTest, RowsAboveTheTopKeyAreBlackInAVeryTallWindow) {
  ViewState& view = TheView();
  // 1400 px: scroll_y_max = 100 - (1400 - 158) / 12 = -3, so a wheel notch
  // down takes scroll_y below 0 and key 95 starts 36 rows down.
  view.view_scroll.scroll_y = 0;
  Render(800, 1400);
  ASSERT_NE(Picture(400, 10), 0xff000000u);
  ScrollByWheel(-120, false);
  ASSERT_EQ(view.view_scroll.scroll_y, -3);
  for (int32_t x : {10, 400}) {
    EXPECT_EQ(Picture(x, 0), 0xff000000u) << x;
    EXPECT_EQ(Picture(x, 35), 0xff000000u) << x;
  }
  EXPECT_TRUE(PictureShows(64, 36, SKIN_MUSIC, 64, 0, 16, 144));
}

TEST_F(RendererTest, StepsBeforeStepZeroAreBlack) {
  // A loop start below 0 moves the view there when playback wraps: the
  // strips then begin at the measure line of step 0, right of the key column.
  Render();
  SetScrollX(-5);
  for (int32_t x : {64, 100, 143}) EXPECT_EQ(Picture(x, 100), 0xff000000u) << x;
  EXPECT_TRUE(PictureShows(144, 36, SKIN_MUSIC, 64, 0, 16, 108));
}

TEST_F(RendererTest, PaintViewShowsTheClientSizedPicture) {
  Render(320, 480);
  const ViewPicture p = PaintView();
  ASSERT_NE(p.pixels, nullptr);
  EXPECT_EQ(p.width, 320);
  EXPECT_EQ(p.height, 480);
  EXPECT_GE(p.stride, 320);
  EXPECT_EQ(p.pixels[10 * p.stride + 100], Picture(100, 10));
}

// The first picture is made beside the start-up for the size the window is
// expected to show; at any other size a picture of the right size is made.
TEST_F(RendererTest, APictureMadeAheadServesOnlyTheSizeItWasMadeFor) {
  PixelBuffer& back_buffer = TheRenderer().back_buffer;
  SetTrack(0, {{2, 3, 60}});
  Render(320, 480);
  const std::vector<uint32_t> reference = back_buffer.pixels;
  const struct { int32_t w, h; } made[] = {{320, 480}, {300, 480}, {320, 500}, {0, 0}};
  for (const auto& m : made) {
    SCOPED_TRACE(std::to_string(m.w) + " x " + std::to_string(m.h));
    back_buffer = PixelBuffer();
    StartBackBufferAhead(m.w, m.h);
    Render(320, 480);
    EXPECT_EQ(back_buffer.width, 320);
    EXPECT_EQ(back_buffer.height, 480);
    EXPECT_EQ(back_buffer.pixels, reference);
  }
}

}  // namespace
