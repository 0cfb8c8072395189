/*
 * Copies note cells, 16 columns wide at full size, into a picture at a narrower width by leaving
 * out columns instead of scaling. The public functions turn the wanted width nw into a shape: a
 * whole cell at 16, a reduced one from 4 up, and nothing below 4. Cells wholly inside both
 * pictures are copied row by row, while others and the marks go through a ColumnMap and
 * BlitColumns.
 */
#include "view/cell_shapes.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t CELL = 16;

// Output column j of a shape comes from column map[j] of the cell.
struct ColumnMap {
  int32_t columns[CELL];
  int32_t count = 0;
  void Add(int32_t from, int32_t n) {
    for (int32_t i = 0; i < n && count < CELL; ++i) columns[count++] = from + i;
  }
};

// The map is taken by value because its cell-relative columns are turned into columns of note
// here.
void BlitMap(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note, PixelRect cell,
             ColumnMap map) {
  for (int32_t j = 0; j < map.count; ++j) map.columns[j] += cell.left;
  BlitColumns(dst, x, y, note, cell.top, cell.bottom, map.columns, map.count);
}

bool Inside(const PixelBuffer& dst, int32_t x, int32_t y, int32_t w, const PixelBuffer& note,
            PixelRect cell);

void BlitWhole(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note, PixelRect cell) {
  if (cell.Width() == CELL && Inside(dst, x, y, CELL, note, cell)) {
    for (int32_t row = cell.top; row < cell.bottom; ++row) {
      const uint32_t* in = note.Row(row) + cell.left;
      uint32_t* out = dst.Row(y + row - cell.top) + x;
      for (int32_t j = 0; j < CELL; ++j) out[j] = in[j];
    }
    return;
  }
  ColumnMap map;
  map.Add(0, std::min(cell.Width(), CELL));
  BlitMap(dst, x, y, note, cell, map);
}

bool Inside(const PixelBuffer& dst, int32_t x, int32_t y, int32_t w, const PixelBuffer& note,
            PixelRect cell) {
  // The row copies write through bare pointers, so this test must come before them. The source
  // needs all 16 columns even for a small w, since the squeezed shape reads columns 14 and 15.
  return x >= 0 && y >= 0 && x + w <= dst.width && y + cell.Height() <= dst.height &&
         cell.left >= 0 && cell.top >= 0 && cell.left + CELL <= note.width &&
         cell.bottom <= note.height;
}

// Edge columns 0-1 and 14-15 with w - 4 middle columns between them, which
// is the cell's columns 0 .. w - 3 followed by its last two.
void BlitSqueezed(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note, PixelRect cell,
                  int32_t w) {
  if (!Inside(dst, x, y, w, note, cell)) {
    ColumnMap map;
    map.Add(0, 2);
    if (w >= 5) map.Add(2, w - 4);
    map.Add(14, 2);
    BlitMap(dst, x, y, note, cell, map);
    return;
  }
  // The common case, wholly inside both pictures: plain row copies.
  for (int32_t row = cell.top; row < cell.bottom; ++row) {
    const uint32_t* in = note.Row(row) + cell.left;
    uint32_t* out = dst.Row(y + row - cell.top) + x;
    // For w = 10 this copies columns 0 to 7, and the two lines after it add 14 and 15. w must be
    // at least 4.
    std::memcpy(out, in, size_t(w - 2) * sizeof(uint32_t));
    out[w - 2] = in[14];
    out[w - 1] = in[15];
  }
}

}  // namespace

void BlitTailCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note, PixelRect cell,
                  int32_t nw) {
  if (nw == CELL)
    BlitWhole(dst, x, y, note, cell);
  else if (nw >= 4)
    BlitSqueezed(dst, x, y, note, cell, nw);
}

int32_t HeadWidth(int32_t nw, int32_t length, bool enlarge) {
  if (nw == CELL) return CELL;
  if (nw < 4) return 0;
  // With enlarge, a head of nw = 6 and length 2 is 12 wide, and length 3 gives 18, cut to 16. A
  // length of 0 gives 0, and nothing is drawn.
  return std::min(enlarge ? std::min(length * nw, CELL) : nw, CELL);
}

void BlitHeadCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note, PixelRect cell,
                  int32_t nw, int32_t length, bool enlarge) {
  const int32_t w = HeadWidth(nw, length, enlarge);
  if (w == 0) return;
  if (w >= CELL)
    BlitWhole(dst, x, y, note, cell);
  else
    BlitSqueezed(dst, x, y, note, cell, w);
}

void BlitMarkCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note, PixelRect cell,
                  int32_t nw) {
  if (nw == CELL) {
    BlitWhole(dst, x, y, note, cell);
    return;
  }
  if (nw < 4) return;
  // h columns from the left, h from the right, then the two centre columns
  // over the seam.
  const int32_t h = nw / 2;
  ColumnMap map;
  map.Add(0, h);
  map.Add(CELL - h, h);
  // For nw = 10, h is 5 and the map holds 0-4 and 11-15; the seam then becomes 7 and 8, giving
  // 0-3, 7, 8, 12-15. An odd nw draws one column fewer than nw.
  map.columns[h - 1] = 7;
  map.columns[h] = 8;
  BlitMap(dst, x, y, note, cell, map);
}

void BlitSelectionCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note,
                       PixelRect cell, int32_t nw) {
  // Squeezing takes columns 14 and 15 as the right edge, so a cell of another width is copied
  // unsqueezed, whatever nw is.
  if (nw == CELL || cell.Width() != CELL)
    Blit(dst, x, y, note, cell);
  else if (nw >= 4)
    BlitSqueezed(dst, x, y, note, cell, nw);
}
