// The two background strips every render copies from: one octave of the key
// grid and the three bottom bands, each one measure wider than the window.
#include "view/geometry.h"
#include "view/renderer.h"

namespace {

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

// The renderer starts its copy up to m - 1 columns into the strip, so that much must remain beyond
// the window. With m 16, 16 px steps and an 800 px window: 17 * 16 + 800 = 1072.
int32_t StripWidth(int32_t m, int32_t window_width) { return (m + 1) * NoteWidth + window_width; }

void BuildStrip(PixelBuffer& strip, int32_t height, const PixelBuffer& image, int32_t m,
                int32_t s, PixelRect measure, PixelRect beat, PixelRect step) {
  const int32_t nw = NoteWidth;
  strip.Reshape(StripWidth(m, client_width), height);
  const int32_t columns = client_width / nw + m;
  for (int32_t i = 0; i <= columns; ++i) {
    Blit(strip, i * nw, 0, image, ColumnFor(i, m, s, measure, beat, step, nw));
  }
}

}  // namespace

bool RebuildGridStrips(int beats_per_measure, int steps_per_beat) {
  const int32_t m = beats_per_measure * steps_per_beat;
  // ColumnFor divides by both m and s, and a nonzero product rules out zero for either.
  if (m == 0) {
    key_grid_strip = PixelBuffer();
    band_strip = PixelBuffer();
    return false;
  }
  BuildStrip(key_grid_strip, OCTAVE_HEIGHT, skin[SKIN_MUSIC], m, steps_per_beat,
             cells::MEASURE_COLUMN, cells::BEAT_COLUMN, cells::STEP_COLUMN);
  BuildStrip(band_strip, BOTTOM_BANDS_HEIGHT, skin[SKIN_PAN], m, steps_per_beat,
             cells::BAND_MEASURE_COLUMN, cells::BAND_BEAT_COLUMN, cells::BAND_STEP_COLUMN);
  return true;
}
