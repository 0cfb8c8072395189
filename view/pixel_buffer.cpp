/*
 * Holds the picture storage and the drawing operations, which clip first and copy afterwards:
 * FillRect, Blit and BlitColumns cut their areas down to what the images hold, so the inner loops
 * need no bounds tests. EnsureSize only ever grows a buffer, while Reshape sets an exact size and
 * refills it.
 */
#include "view/pixel_buffer.h"

#include <algorithm>
#include <cstring>

// Negative sizes become 0 before the cast to size_t, which would otherwise turn them into huge
// counts.
PixelBuffer::PixelBuffer(int32_t w, int32_t h, uint32_t colour)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), colour) {}

void PixelBuffer::EnsureSize(int32_t w, int32_t h) {
  if (w <= width && h <= height) return;
  *this = PixelBuffer(std::max(w, width), std::max(h, height));
}

void PixelBuffer::Reshape(int32_t w, int32_t h, uint32_t colour) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  pixels.assign(size_t(width) * size_t(height), colour);
}

void FillRect(PixelBuffer& dst, PixelRect rect, uint32_t colour) {
  const int32_t left = std::max(rect.left, 0);
  const int32_t top = std::max(rect.top, 0);
  const int32_t right = std::min(rect.right, dst.width);
  const int32_t bottom = std::min(rect.bottom, dst.height);
  if (left >= right) return;
  for (int32_t y = top; y < bottom; ++y) {
    uint32_t* row = dst.Row(y);
    std::fill(row + left, row + right, colour);
  }
}

void Blit(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& src, PixelRect source) {
  // Clip the source to the image first: a rectangle reaching past a small
  // theme image must not read outside it.
  if (source.left < 0) {
    // The target moves along with the cut: source.left -3 with x 10 becomes 0 with x 13.
    x -= source.left;
    source.left = 0;
  }
  if (source.top < 0) {
    y -= source.top;
    source.top = 0;
  }
  source.right = std::min(source.right, src.width);
  source.bottom = std::min(source.bottom, src.height);
  // Then to the destination.
  if (x < 0) {
    source.left -= x;
    x = 0;
  }
  if (y < 0) {
    source.top -= y;
    y = 0;
  }
  source.right = std::min(source.right, source.left + (dst.width - x));
  source.bottom = std::min(source.bottom, source.top + (dst.height - y));
  const int32_t w = source.Width();
  // Must come before the copy, since a negative width cast to size_t would be enormous; a negative
  // row count merely skips the loop.
  if (w <= 0) return;
  for (int32_t row = source.top; row < source.bottom; ++row) {
    std::memcpy(dst.Row(y + row - source.top) + x, src.Row(row) + source.left,
                size_t(w) * sizeof(uint32_t));
  }
}

void BlitColumns(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& src, int32_t source_top,
                 int32_t source_bottom, const int32_t* columns, int32_t count) {
  if (source_top < 0) {
    y -= source_top;
    source_top = 0;
  }
  source_bottom = std::min(source_bottom, src.height);
  if (y < 0) {
    source_top -= y;
    y = 0;
  }
  source_bottom = std::min(source_bottom, source_top + (dst.height - y));
  if (source_top >= source_bottom) return;
  // Keep only the output columns that land inside dst and read inside src.
  constexpr int32_t MAX_COLUMNS = 64;
  // Pairs of source and target columns, worked out once for all rows. A skipped column leaves its
  // target untouched and shifts no other: x = -2 with columns {0, 1, 14, 15} writes 14 and 15 to
  // targets 0 and 1. At most 64 pairs are kept.
  int32_t from[MAX_COLUMNS], to[MAX_COLUMNS], n = 0;
  for (int32_t j = 0; j < count && n < MAX_COLUMNS; ++j) {
    const int32_t tx = x + j;
    if (tx < 0 || tx >= dst.width || columns[j] < 0 || columns[j] >= src.width) continue;
    from[n] = columns[j];
    to[n++] = tx;
  }
  for (int32_t row = source_top; row < source_bottom; ++row) {
    const uint32_t* in = src.Row(row);
    uint32_t* out = dst.Row(y + row - source_top);
    for (int32_t i = 0; i < n; ++i) out[to[i]] = in[from[i]];
  }
}

PixelBuffer ScaleNearest(const PixelBuffer& src, int32_t w, int32_t h) {
  PixelBuffer out(w, h);
  if (src.Empty()) return out;
  for (int32_t y = 0; y < out.height; ++y) {
    // Rounds down, so sy stays below src.height: 10 rows scaled to 4 take rows 0, 2, 5 and 7. The
    // product is 64-bit to avoid overflow.
    const int32_t sy = int32_t(int64_t(y) * src.height / out.height);
    for (int32_t x = 0; x < out.width; ++x) {
      out.At(x, y) = src.At(int32_t(int64_t(x) * src.width / out.width), sy);
    }
  }
  return out;
}
