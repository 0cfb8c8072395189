// Plain 32-bit pictures and the few operations the view draws with: a solid
// fill, a rectangle copy and a nearest-neighbour scale. Pixels are 0xAARRGGBB
// with the alpha byte always 0xff, which a window toolkit can show as is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;   // exclusive
  int32_t bottom = 0;  // exclusive
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
};

struct PixelBuffer {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // row by row from the top, width per row

  PixelBuffer() = default;
  PixelBuffer(int32_t w, int32_t h, uint32_t colour = 0xff000000u);
  bool Empty() const { return width <= 0 || height <= 0; }
  uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  uint32_t& At(int32_t x, int32_t y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  const uint32_t* Row(int32_t y) const { return pixels.data() + size_t(y) * size_t(width); }
  uint32_t* Row(int32_t y) { return pixels.data() + size_t(y) * size_t(width); }
  // Makes the buffer at least w x h, keeping nothing of the old picture when it grows.
  void EnsureSize(int32_t w, int32_t h);
  // A w x h buffer of one colour in the memory it already has when that is
  // enough: no new pages for the system to hand over.
  void Reshape(int32_t w, int32_t h, uint32_t colour = 0xff000000u);
};

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
  return 0xff000000u | (r & 0xff) << 16 | (g & 0xff) << 8 | (b & 0xff);
}

// Fills rect (clipped to the buffer) with one colour.
void FillRect(PixelBuffer& dst, PixelRect rect, uint32_t colour);

// Copies the source rectangle of src so that its top-left corner lands at (x, y).
// Both sides are clipped: the part of the rectangle outside src, or outside dst,
// is not copied (the rest stays where it would have been).
void Blit(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& src, PixelRect source);

// Copies rows source_top .. source_bottom - 1 of src to (x, y), output column
// j coming from source column columns[j]; a pixel whose source or target lies
// outside its image is skipped. For the small cells the view squeezes to a zoom.
void BlitColumns(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& src, int32_t source_top,
                 int32_t source_bottom, const int32_t* columns, int32_t count);

// src scaled to w x h by picking the nearest source pixel.
PixelBuffer ScaleNearest(const PixelBuffer& src, int32_t w, int32_t h);
