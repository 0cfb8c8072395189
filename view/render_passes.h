// The steps of a full render that draw song content into back_buffer.
#pragma once

#include <algorithm>
#include <cstdint>

#include "view/geometry.h"
#include "view/view_state.h"

class Song;

// XOfStep for drawing: worked out in 64 bits and kept within half the 32-bit
// range, so a record at a far-off step (a damaged file can hold any) stays far
// off instead of wrapping around into the view, and cell offsets added to it
// cannot overflow.
// The loops over notes pass the view they hold.
inline int32_t DrawnXOfStep(const ViewState& view, int32_t step) {
  const int64_t x = (int64_t(step) - view.view_scroll.scroll_x) * view.NoteWidth + KEY_AREA_WIDTH;
  constexpr int64_t LIMIT = int64_t(1) << 30;
  return int32_t(std::clamp(x, -LIMIT, LIMIT));
}
inline int32_t DrawnXOfStep(int32_t step) { return DrawnXOfStep(TheView(), step); }

// Both group passes: with DrawDouble the other group dimmed first, then the
// current track's group, its current track last and with its pan and volume marks.
void DrawNotes(const Song& song);
void DrawSelectionCells(const Song& song);
void DrawMeasureNumbers();
void DrawOctaveNumbers();
