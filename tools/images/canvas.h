// Drawing helpers for the image generator: shapes and text on a PixelBuffer.
#pragma once

#include <cstdint>
#include <string_view>

#include "view/pixel_buffer.h"

uint32_t Mix(uint32_t a, uint32_t b, int percent_b);  // percent_b of b, the rest a
uint32_t Scale(uint32_t colour, int percent);         // brightness in percent

void Plot(PixelBuffer& image, int32_t x, int32_t y, uint32_t colour);
void Fill(PixelBuffer& image, int32_t left, int32_t top, int32_t width, int32_t height,
          uint32_t colour);
void HLine(PixelBuffer& image, int32_t x, int32_t y, int32_t length, uint32_t colour);
void VLine(PixelBuffer& image, int32_t x, int32_t y, int32_t length, uint32_t colour);
// Triangle pointing right (dir > 0) or left, its tip at (tip_x, mid_y).
void Triangle(PixelBuffer& image, int32_t tip_x, int32_t mid_y, int32_t half_height, int dir,
              uint32_t colour);
void Disc(PixelBuffer& image, int32_t cx, int32_t cy, int32_t r, uint32_t colour);
void Ring(PixelBuffer& image, int32_t cx, int32_t cy, int32_t r, int32_t thickness,
          uint32_t colour);

// The small 5 x 7 font: width of a text (6 px a glyph, 1 px gap).
int32_t TextWidth(std::string_view text, int32_t scale = 1);
void Text(PixelBuffer& image, int32_t x, int32_t y, std::string_view text, uint32_t colour,
          int32_t scale = 1);
// The 6 x 9 digits of the number cells.
void BigDigit(PixelBuffer& image, int32_t x, int32_t y, int digit, uint32_t colour);
