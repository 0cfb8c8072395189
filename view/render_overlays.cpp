// Selection cells, measure numbers and octave numbers.
#include "edit/selection.h"
#include "model/song.h"
#include "view/cell_shapes.h"
#include "view/geometry.h"
#include "view/render_passes.h"
#include "view/renderer.h"
#include "view/view_state.h"

namespace {

struct SelectionStyle {
  PixelRect start, middle, end;
};

constexpr SelectionStyle OWN_STYLE{cells::SEL_START_OWN, cells::SEL_MIDDLE_OWN, cells::SEL_END_OWN};
constexpr SelectionStyle OTHER_STYLE{cells::SEL_START_OTHER, cells::SEL_MIDDLE_OTHER,
                                     cells::SEL_END_OTHER};

// Picks the cell for the column at x, or null outside the selection. Exact comparison works
// because the caller's x and the visible ends all lie a whole number of steps from the key
// column's edge.
const PixelRect* SelectionCellAt(int32_t x, int32_t xs, int32_t xe, const SelectionStyle& style) {
  const ViewState& view = TheView();
  if (x == xs) return x == xe ? &cells::SEL_SINGLE : &style.start;
  if (x > xs && x < xe) {
    // Back to a song step, so the ticks stay on multiples of 4 as the view scrolls: at 16 px and
    // scroll_x 6, x = 96 is step 8.
    const int32_t step = (x - KEY_AREA_WIDTH) / view.NoteWidth + view.view_scroll.scroll_x;
    if (TheSelection().sel_all_tracks == 1 && step % 4 == 0) return &cells::SEL_ALL_TRACKS_TICK;
    return &style.middle;
  }
  if (x == xe) return &style.end;
  return nullptr;
}

void DrawDigit(int32_t x, int32_t y, int digit, bool octave) {
  Renderer& renderer = TheRenderer();
  // Measure numbers are drawn after the piano keys and would cover them; octave digits belong in
  // that column.
  if (x < KEY_AREA_WIDTH && !octave) return;
  Blit(renderer.back_buffer, x, y, renderer.skin[SKIN_NUMBER],
       octave ? cells::OctaveDigit(digit) : cells::MeasureDigit(digit));
}

// Pads to three digits, so 7 shows as 007; from 1000 on, a leading digit moves the others 8 px
// right.
void DrawMeasureNumber(int32_t number, int32_t xb, int32_t y) {
  int32_t t = 0;
  if (number >= 1000) {
    DrawDigit(xb, y, number / 1000 % 10, false);
    t = 8;
  }
  DrawDigit(xb + t, y, number / 100 % 10, false);
  DrawDigit(xb + t + 8, y, number / 10 % 10, false);
  DrawDigit(xb + t + 16, y, number % 10, false);
}

}  // namespace

void DrawSelectionCells(const Song& song) {
  Renderer& renderer = TheRenderer();
  const ViewState& view = TheView();
  const Selection& sel = TheSelection();
  if (sel.sel_track < 0) return;
  const SelectionStyle& style =
      (sel.sel_all_tracks == 1 || sel.sel_track == song.current_track) ? OWN_STYLE : OTHER_STYLE;
  const int32_t nw = view.NoteWidth;
  const int32_t xs = DrawnXOfStep(sel.sel_start());
  const int32_t xe = DrawnXOfStep(sel.sel_end());
  const int32_t y = view.client_height - 13;
  const PixelBuffer& note = renderer.skin[SKIN_NOTE];
  // Starts at the key column's edge, so a selection that began further left shows middle cells
  // from there.
  for (int32_t x = KEY_AREA_WIDTH; x <= view.client_width + nw; x += nw) {
    if (const PixelRect* cell = SelectionCellAt(x, xs, xe, style)) {
      BlitSelectionCell(renderer.back_buffer, x, y, note, *cell, nw);
    }
  }
}

void DrawMeasureNumbers() {
  const ViewState& view = TheView();
  const int32_t m = StepsPerMeasure();
  const int8_t m8 = int8_t(m);
  // A measure of 256 steps is 0 in 8 bits: there is no count to draw.
  if (m8 == 0) return;
  const int32_t nw = view.NoteWidth;
  const int32_t sx = view.view_scroll.scroll_x;
  int32_t count = (view.client_width / nw) / m8;
  // A measure cut by the left edge needs one more number. With 16-step measures, 16 px steps, a
  // 1600 px window and scroll_x 20, count is 6 + 1; k = 0 falls under the key column and k = 1
  // lands at 65 + 256 - 64 = 257.
  if (sx % m8 != 0) count += 1;
  const int8_t n = int8_t(count);
  if (n < 0) return;
  // DrawLoopMarker tests the same 550 to place its markers 12 px above this row, so change both
  // together.
  const bool second_row = view.client_height > 550;
  for (int32_t k = 0; k <= n; ++k) {
    const int32_t number = sx / m + k;
    const int32_t xb = 65 + k * m8 * nw - (sx % m) * nw;
    DrawMeasureNumber(number, xb, 0);
    if (second_row) DrawMeasureNumber(number, xb, view.client_height - 172);
  }
}

void DrawOctaveNumbers() {
  for (int i = 0; i < 8; ++i) {
    // Key 12 * i is the bottom row of octave i; Blit clips the rows scrolled out of the picture.
    DrawDigit(55, (TOP_KEY - 12 * i - TheView().view_scroll.scroll_y) * KEY_ROW_HEIGHT, i, true);
  }
}
