#include "view/cell_shapes.h"

#include <algorithm>

namespace {

constexpr int32_t CELL = 16;

PixelRect Columns(PixelRect cell, int32_t from, int32_t count) {
  return {cell.left + from, cell.top, cell.left + from + count, cell.bottom};
}

// Edge columns 0-1 and 14-15 with w - 4 middle columns between them.
void BlitSqueezed(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note,
                  PixelRect cell, int32_t w) {
  Blit(dst, x, y, note, Columns(cell, 0, 2));
  if (w >= 5) Blit(dst, x + 2, y, note, Columns(cell, 2, w - 4));
  Blit(dst, x + w - 2, y, note, Columns(cell, 14, 2));
}

}  // namespace

void BlitTailCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note,
                  PixelRect cell, int32_t nw) {
  if (nw == CELL) Blit(dst, x, y, note, cell);
  else if (nw >= 4) BlitSqueezed(dst, x, y, note, cell, nw);
}

void BlitHeadCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note,
                  PixelRect cell, int32_t nw, int32_t length, bool enlarge) {
  if (nw == CELL) {
    Blit(dst, x, y, note, cell);
    return;
  }
  if (nw < 4) return;
  const int32_t w = enlarge ? std::min(length * nw, CELL) : nw;
  if (w >= CELL) Blit(dst, x, y, note, cell);
  else BlitSqueezed(dst, x, y, note, cell, w);
}

void BlitMarkCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note,
                  PixelRect cell, int32_t nw) {
  if (nw == CELL) {
    Blit(dst, x, y, note, cell);
    return;
  }
  if (nw < 4) return;
  const int32_t h = nw / 2;
  Blit(dst, x, y, note, Columns(cell, 0, h));
  Blit(dst, x + h, y, note, Columns(cell, CELL - h, h));
  Blit(dst, x + h - 1, y, note, Columns(cell, 7, 2));
}

void BlitSelectionCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note,
                       PixelRect cell, int32_t nw) {
  if (nw == CELL || cell.Width() != CELL) Blit(dst, x, y, note, cell);
  else if (nw >= 4) BlitSqueezed(dst, x, y, note, cell, nw);
}
