// The background strips on grids of any size: bounded memory, and the same
// picture from a strip that holds a whole measure as from one that holds a
// moving window of it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "edit/selection.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/skin_layout.h"
#include "view/themes.h"
#include "view/view_state.h"
#include "view_fixture.h"

namespace {

constexpr int32_t W = 800, H = 600;

class GridStripsTest : public ViewFixture {
 protected:
  void TearDown() override {
    SetGridStripReach(GRID_STRIP_REACH_PX);
    ViewFixture::TearDown();
  }
  void SetGrid(int beats, int steps) {
    song().info.beats_per_measure = uint8_t(beats);
    song().info.steps_per_beat = uint8_t(steps);
  }
  // The picture in 64 bits (FNV-1a over its pixels): a few thousand pictures
  // are compared.
  static uint64_t PictureHash() {
    uint64_t h = 14695981039346656037ull;
    for (int32_t y = 0; y < TheView().client_height; ++y) {
      const uint32_t* row = TheRenderer().back_buffer.Row(y);
      for (int32_t x = 0; x < TheView().client_width; ++x) h = (h ^ row[x]) * 1099511628211ull;
    }
    return h;
  }
  // Notes on several tracks, pan and volume marks, a selection and pressed
  // keys: everything a render draws over the grid.
  void FillSong(int32_t m) {
    std::vector<NoteSpec> a, b;
    for (int32_t i = 0; i < 60; ++i) {
      a.push_back({i * 5 * m / 16 + i, uint8_t(1 + i % 6), uint8_t(40 + i % 30),
                   uint8_t(i * 9 % 255), uint8_t(i % 13)});
      b.push_back({i * (3 * m / 8 + 1) + 2, uint8_t(2 + i % 3), uint8_t(50 + i % 20)});
    }
    SetTrack(0, a);
    SetTrack(3, b);
    SetTrack(9, b);
    TheView().pressed_keys[55] = 1;
    TheSelection().sel_track = 0;
    TheSelection().sel_start() = m / 2;
    TheSelection().sel_end() = 3 * m + 5;
    song().info.loop_start = m;
    song().info.loop_end = 2 * m + 3;
  }
};

// A measure of 255 x 255 steps made each strip over 1 million px wide (1.2 GB
// for both); the strips now stay within the window's width and their reach.
TEST_F(GridStripsTest, StayNarrowOnTheLargestGrid) {
  const Renderer& renderer = TheRenderer();
  const struct {
    int beats, steps;
    int32_t width;
  } cases[] = {{255, 255, 800}, {255, 255, 1920}, {255, 1, 1920}, {1, 255, 1920}, {4, 4, 1920}};
  for (const auto& c : cases) {
    for (int32_t nw = NOTE_WIDTH_MIN; nw <= NOTE_WIDTH_MAX; nw += 2) {
      SCOPED_TRACE(std::to_string(c.beats) + " x " + std::to_string(c.steps) + " at " +
                   std::to_string(nw) + " px, " + std::to_string(c.width) + " wide");
      SetGrid(c.beats, c.steps);
      SetScrollXMax(c.beats * c.steps * 1024);
      TheView().NoteWidth = nw;
      Resize(c.width, H);
      EXPECT_LE(renderer.key_grid_strip.width, c.width + GRID_STRIP_REACH_PX + nw);
      EXPECT_LE(renderer.band_strip.width, c.width + GRID_STRIP_REACH_PX + nw);
      SetScrollX(255 * 255 * 7 + 40'000);
      EXPECT_LE(renderer.key_grid_strip.width, c.width + GRID_STRIP_REACH_PX + nw);
    }
  }
}

// Each column of the note area shows the measure, beat or step column of
// "MUSIC" and "PAN" that its step calls for, wherever the window was moved.
TEST_F(GridStripsTest, EveryVisibleColumnComesFromItsCellOnTheLargestGrid) {
  const PixelBuffer& music = TheRenderer().skin[SKIN_MUSIC];
  const PixelBuffer& pan = TheRenderer().skin[SKIN_PAN];
  ViewState& view = TheView();
  SetGrid(255, 255);
  const int32_t m = 255 * 255;
  SetScrollXMax(m * 1024);
  view.view_scroll.scroll_y = 0;
  for (int32_t nw : {4, 6, 16}) {
    view.NoteWidth = nw;
    Resize(W, H);
    for (int32_t scroll :
         {0, 1, 254, 256, 3000, 3001, 2999, m - 10, m, m + 200, 20 * m - 3, 9000}) {
      SCOPED_TRACE(std::to_string(nw) + " px at step " + std::to_string(scroll));
      SetScrollX(scroll);
      ASSERT_EQ(view.view_scroll.scroll_x, scroll);
      for (int32_t x = KEY_AREA_WIDTH; x < W; x += 3) {
        const int32_t step = StepAtX(x);
        const int32_t column = (x - KEY_AREA_WIDTH) % nw;
        const PixelRect key_cell = step % m == 0     ? cells::MEASURE_COLUMN
                                   : step % 255 == 0 ? cells::BEAT_COLUMN
                                                     : cells::STEP_COLUMN;
        const PixelRect band_cell = step % m == 0     ? cells::BAND_MEASURE_COLUMN
                                    : step % 255 == 0 ? cells::BAND_BEAT_COLUMN
                                                      : cells::BAND_STEP_COLUMN;
        const int32_t narrow = key_cell.left == cells::STEP_COLUMN.left && nw < 8 ? 1 : 0;
        // Row 20 lies below the measure numbers; the band row above the marks.
        ASSERT_EQ(Picture(x, 20), music.At(key_cell.left + narrow + column, 20)) << x;
        ASSERT_EQ(Picture(x, H - 150), pan.At(band_cell.left + narrow + column, 10)) << x;
      }
    }
  }
}

// Normal grids hold whole measures; with no reach they take the moving window
// instead. Both must draw the same pictures at every zoom, scrolling right a
// few steps at a time, by whole measures, and jumping back and forth.
TEST_F(GridStripsTest, AMovingWindowDrawsWhatWholeMeasuresDraw) {
  ViewState& view = TheView();
  // A theme "MUSIC" of 100 rows leaves the key column's lower rows to the
  // strips' columns left of the note area.
  const struct {
    int beats, steps;
    bool short_music;
  } grids[] = {{4, 4, false}, {3, 4, false},   {7, 3, false},   {7, 3, true},
               {1, 1, false}, {16, 16, false}, {255, 1, false}, {255, 1, true}};
  for (const auto& g : grids) {
    LoadSkinImages();
    if (g.short_music) {
      PixelBuffer& music = TheRenderer().skin[SKIN_MUSIC];
      music.pixels.resize(size_t(music.width) * 100);
      music.height = 100;
    }
    SetGrid(g.beats, g.steps);
    const int32_t m = g.beats * g.steps;
    FillSong(m);
    std::vector<int32_t> scrolls = {0, -5, 1, m - 1, m, m + 1, 3 * m + 7, 100003, 40, 2};
    for (int32_t s = 0; s < 3 * m + 40; s += 1 + m / 5) scrolls.push_back(s);
    auto render_all = [&](int32_t reach) {
      SetGridStripReach(reach);
      Resize(480, 480);  // small: some thousand pictures are drawn
      std::vector<uint64_t> pictures;
      for (int32_t s : scrolls) {
        view.view_scroll.scroll_x = s;
        view.view_scroll.scroll_y = 20 + s % 40;
        TheSelection().sel_all_tracks = s % 2;
        RenderView();
        pictures.push_back(PictureHash());
        RenderSelectionBar();
        pictures.push_back(PictureHash());
      }
      return pictures;
    };
    for (int32_t nw : {4, 6, 7, 8, 10, 12, 14, 16}) {  // 7: a hand-edited settings file
      view.NoteWidth = nw;
      const std::vector<uint64_t> whole = render_all(GRID_STRIP_REACH_PX);
      const std::vector<uint64_t> moving = render_all(0);
      for (size_t i = 0; i < whole.size(); ++i) {
        ASSERT_EQ(moving[i], whole[i])
            << g.beats << " x " << g.steps << (g.short_music ? " (short MUSIC)" : "") << " at "
            << nw << " px, scroll_x " << scrolls[i / 2] << (i % 2 ? ", selection bar" : "");
      }
    }
  }
}

}  // namespace
