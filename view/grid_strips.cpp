// The two background strips every render copies from: one octave of the key
// grid and the three bottom bands. They hold the grid's columns for a window
// of steps: whole measures, copied side by side across the picture, when a
// measure fits in GRID_STRIP_REACH_PX, else a stretch around the left edge,
// as wide as the window and its reach, that is drawn anew when the view
// scrolls out of it. A measure can be 255 x 255 steps, and measure-wide strips
// of it at 16 px a step took over a gigabyte; strips as wide as the window
// took 1.6 MB on the usual grid, where a tile of one measure takes 0.3 MB.
#include <algorithm>

#include "view/geometry.h"
#include "view/renderer.h"
#include "view/view_state.h"

namespace {

// The least width of a tile of whole measures: narrower ones would be copied
// in many short pieces.
constexpr int32_t TILE_MIN_PX = 256;

// Column 0 of each measure gets the measure line, other beat starts the beat line, the rest the
// plain step. The measure test comes first because a measure start also divides by s: with m 16
// and s 4, column 16 is a measure, 20 a beat, 21 a step.
PixelRect ColumnFor(int32_t i, int32_t m, int32_t s, PixelRect measure, PixelRect beat,
                    PixelRect step, int32_t nw) {
  PixelRect c = i % m == 0 ? measure : (i % s == 0 ? beat : step);
  if (c.left == step.left && nw < 8) c.left = cells::STEP_COLUMN_NARROW_LEFT;
  c.right = c.left + nw;
  return c;
}

void BuildStrip(PixelBuffer& strip, int32_t height, const PixelBuffer& image, PixelRect measure,
                PixelRect beat, PixelRect step) {
  const GridStripWindow& w = TheRenderer().strip_window;
  const int32_t columns = w.tile > 0 ? w.tile / w.nw - 1 : w.width / w.nw + w.extra_steps;
  strip.Reshape(w.tile > 0 ? w.tile : (w.extra_steps + 1) * w.nw + w.width, height);
  for (int32_t i = 0; i <= columns; ++i) {
    Blit(strip, i * w.nw, 0, image, ColumnFor(w.first + i, w.m, w.s, measure, beat, step, w.nw));
  }
}

void BuildStrips() {
  Renderer& renderer = TheRenderer();
  BuildStrip(renderer.key_grid_strip, OCTAVE_HEIGHT, renderer.skin[SKIN_MUSIC],
             cells::MEASURE_COLUMN, cells::BEAT_COLUMN, cells::STEP_COLUMN);
  BuildStrip(renderer.band_strip, BOTTOM_BANDS_HEIGHT, renderer.skin[SKIN_PAN],
             cells::BAND_MEASURE_COLUMN, cells::BAND_BEAT_COLUMN, cells::BAND_STEP_COLUMN);
}

// Steps left of the note area whose columns lie under the key column: the
// window holds them too, so a narrow theme "MUSIC" shows the same there.
int32_t LeadSteps(int32_t nw) { return KEY_AREA_WIDTH / nw + 1; }
int32_t LeadSteps() { return LeadSteps(TheRenderer().strip_window.nw); }

// r: the left edge's step within its measure (below 0 before step 0).
bool WindowHolds(int32_t r) {
  const GridStripWindow& window = TheRenderer().strip_window;
  return window.first <= std::max(r - LeadSteps(), 0) && r - window.first <= window.extra_steps;
}

// Halfway between the lead and the end of the window, so scrolling either way
// goes on for a while before the next redraw.
void MoveWindowTo(int32_t r) {
  GridStripWindow& window = TheRenderer().strip_window;
  window.first = std::max(r - (LeadSteps() + window.extra_steps) / 2, 0);
  BuildStrips();
}

}  // namespace

bool RebuildGridStrips(int beats_per_measure, int steps_per_beat) {
  Renderer& renderer = TheRenderer();
  const ViewState& view = TheView();
  const int32_t m = beats_per_measure * steps_per_beat;
  if (m == 0) {
    ReleaseGridStrips();
    return false;
  }
  const int32_t nw = std::max(view.NoteWidth, 1);
  // Twice the lead at least, so that a window placed around the left edge
  // holds it with room to scroll.
  const int32_t extra = std::min(m, std::max(renderer.strip_reach_px / nw, 2 * LeadSteps(nw)));
  // A tile starts at a measure's first step, so the window holds every left edge.
  const int32_t measure_px = m * nw;
  const int32_t tile = extra == m ? measure_px * ((TILE_MIN_PX + measure_px - 1) / measure_px) : 0;
  renderer.strip_window = {m, steps_per_beat, nw, view.client_width, extra, 0, tile};
  const int32_t r = view.view_scroll.scroll_x % m;
  if (WindowHolds(r))
    BuildStrips();
  else
    MoveWindowTo(r);
  return true;
}

int32_t PlaceGridStrips() {
  const GridStripWindow& window = TheRenderer().strip_window;
  const ViewState& view = TheView();
  const int32_t m = StepsPerMeasure();
  const int32_t r = m > 0 ? view.view_scroll.scroll_x % m : 0;
  if (window.m > 0 && !WindowHolds(r)) MoveWindowTo(r);
  return KEY_AREA_WIDTH - (r - window.first) * view.NoteWidth;
}

bool GridStripsReach(int32_t width) {
  const Renderer& renderer = TheRenderer();
  if (renderer.strip_window.tile > 0) return true;
  return renderer.key_grid_strip.width >= width && renderer.band_strip.width >= width;
}

void DrawGridStrip(PixelBuffer& dst, int32_t x, int32_t y, int32_t width, const PixelBuffer& strip,
                   int32_t top, int32_t bottom) {
  const int32_t tile = TheRenderer().strip_window.tile;
  const int32_t piece = tile > 0 ? tile : std::max(width, 0);
  for (int32_t dx = 0; dx < width; dx += piece)
    Blit(dst, x + dx, y, strip, {0, top, std::min(piece, width - dx), bottom});
}

void ReleaseGridStrips() {
  Renderer& renderer = TheRenderer();
  renderer.key_grid_strip = PixelBuffer();
  renderer.band_strip = PixelBuffer();
  renderer.strip_window = GridStripWindow();
}

void SetGridStripReach(int32_t px) { TheRenderer().strip_reach_px = px; }
