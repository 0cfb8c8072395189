/*
 * Draws hard-edged shapes and bitmap lettering into a PixelBuffer, each call overwriting what lies
 * beneath. Discs, rings and big digits go pixel by pixel through Plot, which checks the bounds,
 * while lines, triangles and small letters go through Fill to FillRect. Mix and Scale derive
 * shades from a base colour. Both fonts are tables of strings in which '#' marks a pixel to paint,
 * and the other pixels keep their ground.
 */
#include "tools/images/canvas.h"

#include <algorithm>
#include <cstring>

namespace {

// Text reads seven rows of five characters without checking their lengths, so a new letter must
// supply them all.
struct Glyph {
  char c;
  const char* rows[7];
};

// Our own 5 x 7 letters: only those the images spell.
constexpr Glyph GLYPHS[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'c', {".....", ".....", ".###.", "#....", "#....", "#...#", ".###."}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
    {'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#...#"}},
    {'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {'t', {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
    {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {'%', {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
};

// 6 x 9 digits for the measure and octave numbers: rounder and easier to read
// at a glance than the small font.
constexpr const char* BIG_DIGITS[10][9] = {
    {".####.", "##..##", "##..##", "##.###", "###.##", "##..##", "##..##", "##..##", ".####."},
    {"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "..##..", "######"},
    {".####.", "##..##", "....##", "....##", "...##.", "..##..", ".##...", "##....", "######"},
    {".####.", "##..##", "....##", "....##", "..###.", "....##", "....##", "##..##", ".####."},
    {"...##.", "..###.", ".####.", "##.##.", "##.##.", "######", "...##.", "...##.", "...##."},
    {"######", "##....", "##....", "#####.", "....##", "....##", "....##", "##..##", ".####."},
    {"..###.", ".##...", "##....", "#####.", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##..."},
    {".####.", "##..##", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "...##.", ".###.."},
};

// The match is case-sensitive. A character without an entry, such as a space, gives null, which
// Text treats as a blank.
const Glyph* FindGlyph(char c) {
  for (const Glyph& g : GLYPHS) {
    if (g.c == c) return &g;
  }
  return nullptr;
}

uint32_t Channel(uint32_t c, int shift) { return (c >> shift) & 0xff; }

}  // namespace

// Works channel by channel and rounds down: 200 and 100 at p = 25 give (200 * 75 + 100 * 25) / 100
// = 175. p must stay within 0 to 100, because the arithmetic is unsigned and 100 - p would wrap.
// The inputs' top bytes are ignored.
uint32_t Mix(uint32_t a, uint32_t b, int p) {
  auto mix = [&](int shift) {
    return (Channel(a, shift) * (100 - p) + Channel(b, shift) * p) / 100;
  };
  return Rgb(mix(16), mix(8), mix(0));
}

// Percentages above 100 brighten, and the cap keeps a channel from spilling into its neighbour:
// 200 at 150 percent would be 300 and becomes 255. A negative percentage would wrap, as the
// product is unsigned.
uint32_t Scale(uint32_t c, int percent) {
  auto scale = [&](int shift) {
    return std::min<uint32_t>(255, Channel(c, shift) * percent / 100);
  };
  return Rgb(scale(16), scale(8), scale(0));
}

// Pixels outside the image are dropped silently, so shapes built on this may hang over an edge.
void Plot(PixelBuffer& image, int32_t x, int32_t y, uint32_t colour) {
  if (x >= 0 && y >= 0 && x < image.width && y < image.height) image.At(x, y) = colour;
}

void Fill(PixelBuffer& image, int32_t left, int32_t top, int32_t width, int32_t height,
          uint32_t colour) {
  // FillRect takes the right and bottom edges, not a size, hence the sums.
  FillRect(image, {left, top, left + width, top + height}, colour);
}

void HLine(PixelBuffer& image, int32_t x, int32_t y, int32_t length, uint32_t colour) {
  Fill(image, x, y, length, 1, colour);
}

void VLine(PixelBuffer& image, int32_t x, int32_t y, int32_t length, uint32_t colour) {
  Fill(image, x, y, 1, length, colour);
}

void Triangle(PixelBuffer& image, int32_t tip_x, int32_t mid_y, int32_t half, int dir,
              uint32_t colour) {
  // Each column one row taller on both sides, walking away from the tip.
  for (int32_t i = 0; i <= half; ++i) {
    // Column i starts i rows above mid_y and is 2 * i + 1 rows tall, so half = 4 gives five
    // columns of 1, 3, 5, 7 and 9 rows. dir is also the step between columns and must be exactly
    // +1 or -1; 2 would leave gaps.
    VLine(image, tip_x - dir * i, mid_y - i, 2 * i + 1, colour);
  }
}

void Disc(PixelBuffer& image, int32_t cx, int32_t cy, int32_t r, uint32_t colour) {
  for (int32_t y = -r; y <= r; ++y) {
    for (int32_t x = -r; x <= r; ++x) {
      // The extra r / 2 widens the disc's four tips, which would otherwise be single pixels. With
      // r = 3 the limit is 10, not 9, so (3, 1) is painted and the tip is three pixels wide.
      if (x * x + y * y <= r * r + r / 2) Plot(image, cx + x, cy + y, colour);
    }
  }
}

void Ring(PixelBuffer& image, int32_t cx, int32_t cy, int32_t r, int32_t thickness,
          uint32_t colour) {
  const int32_t inner = r - thickness;
  for (int32_t y = -r; y <= r; ++y) {
    for (int32_t x = -r; x <= r; ++x) {
      const int32_t d = x * x + y * y;
      // The hole follows the same rule as a Disc of radius inner, so such a disc fills it exactly.
      // With r = 5 and thickness 2, squared distances from 11 to 27 are painted. Thickness must
      // not exceed r, since a negative inner would be squared into a hole again.
      if (d <= r * r + r / 2 && d > inner * inner + inner / 2) Plot(image, cx + x, cy + y, colour);
    }
  }
}

int32_t TextWidth(std::string_view text, int32_t scale) {
  // The last glyph has no gap after it: three letters take 3 * 6 - 1 = 17 pixels at scale 1 and 34
  // at scale 2. Without the empty case the result would be -scale.
  return text.empty() ? 0 : int32_t(text.size()) * 6 * scale - scale;
}

void Text(PixelBuffer& image, int32_t x, int32_t y, std::string_view text, uint32_t colour,
          int32_t scale) {
  for (char c : text) {
    if (const Glyph* g = FindGlyph(c)) {
      for (int32_t row = 0; row < 7; ++row) {
        for (int32_t col = 0; col < 5; ++col) {
          if (g->rows[row][col] == '#')
            Fill(image, x + col * scale, y + row * scale, scale, scale, colour);
        }
      }
    }
    // Advances for characters without a glyph too, which keeps the drawn text in step with
    // TextWidth.
    x += 6 * scale;
  }
}

// digit indexes the table directly and must be 0 to 9; a number of several digits needs one call
// for each.
void BigDigit(PixelBuffer& image, int32_t x, int32_t y, int digit, uint32_t colour) {
  for (int32_t row = 0; row < 9; ++row) {
    for (int32_t col = 0; col < 6; ++col) {
      if (BIG_DIGITS[digit][row][col] == '#') Plot(image, x + col, y + row, colour);
    }
  }
}
