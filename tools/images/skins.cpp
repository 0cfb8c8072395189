/*
 * Paints the skin images: keys and grid, notes and markers, number cells, and the pan, volume and
 * selection bands. Each public function fills a new PixelBuffer, taking positions from the cells
 * rectangles and colours from the palette. The helpers mostly use a cell's left and top and carry
 * its size as fixed numbers, so a change of cell size must be made here as well. Later strokes
 * cover earlier ones, so grounds come first and edges last.
 */
#include "tools/images/skins.h"

#include <string>

#include "tools/images/canvas.h"
#include "tools/images/palette.h"
#include "view/skin_layout.h"

namespace {

using namespace palette;

// Rows of one octave from the top: B (11) down to C (0).
int PitchOfRow(int32_t row) { return 11 - row / 12; }

// Past the black keys the white keys share the octave as on a real keyboard;
// these are the last rows of each white key there (B, A, G, F, E, D, C).
bool IsWhiteKeyBoundary(int32_t row) {
  // Five of these rows halve a black key's twelve rows, such as 17 within 12 to 23 for A sharp. 83
  // and 143 end the rows of F and C, which have no black key below them.
  return row == 17 || row == 41 || row == 65 || row == 83 || row == 101 || row == 125 || row == 143;
}

// Columns 0 to 39 show black and white keys in their semitone rows, 40 to 62 only the white keys'
// wider fronts, and 63 the dark edge.
constexpr int32_t BLACK_KEY_LENGTH = 40;

// tint: colours a key's surface when it is pressed or an octave-mate.
uint32_t KeyPixel(int32_t x, int32_t row, bool tinted, uint32_t white_tint, uint32_t black_tint) {
  if (x == 63) return KEY_COLUMN_EDGE;
  const int n = PitchOfRow(row);
  const bool own_row = tinted;
  if (x < BLACK_KEY_LENGTH) {
    if (IsBlackKey(n)) {
      const uint32_t base = own_row ? black_tint : BLACK_KEY;
      // The front end and the top row of a black key are lightened, which gives it relief; the
      // tint still shows through at 30 percent.
      if (x == BLACK_KEY_LENGTH - 1 || row % 12 == 0) return Mix(base, BLACK_KEY_TOP, 70);
      return base;
    }
    // Only F and C meet another white key directly below, so only they need a drawn line here;
    // elsewhere a black key separates the white ones.
    const bool edge =
        (n == 5 && row % 12 == 11) || (n == 0 && row % 12 == 11);  // F|E and C|B below
    const uint32_t base = own_row ? white_tint : WHITE_KEY;
    return edge ? WHITE_KEY_EDGE : base;
  }
  if (IsWhiteKeyBoundary(row)) return WHITE_KEY_EDGE;
  // The tint covers just the pitch's own twelve rows, not the whole front of the key: A is tinted
  // in rows 24 to 35 although its front spans 18 to 41. A tinted black key leaves the fronts
  // beside it plain.
  if (own_row && !IsBlackKey(n)) return white_tint;
  return WHITE_KEY;
}

void DrawKeyColumn(PixelBuffer& image, int32_t left, int32_t tinted_row_top, uint32_t white_tint,
                   uint32_t black_tint, int32_t first_row, int32_t rows) {
  for (int32_t row = first_row; row < first_row + rows; ++row) {
    // DrawMusicImage passes -100 as tinted_row_top for its plain keyboard, so no row from 0 to 143
    // matches and the tints it passes have no effect.
    const bool tinted = row >= tinted_row_top && row < tinted_row_top + 12;
    for (int32_t x = 0; x < 64; ++x) {
      Plot(image, left + x, row, KeyPixel(x, row, tinted, white_tint, black_tint));
    }
  }
}

uint32_t GridRowColour(int32_t row) {
  // The two line rows must be tested first, because they also belong to C and F and would
  // otherwise get the plain white-key ground.
  if (row == 143) return ROW_OCTAVE_LINE;
  if (row == 83) return ROW_E_F_LINE;
  return IsBlackKey(PitchOfRow(row)) ? ROW_BLACK_KEY : ROW_WHITE_KEY;
}

void DrawGridColumn(PixelBuffer& image, int32_t left, uint32_t line) {
  for (int32_t row = 0; row < 144; ++row) {
    HLine(image, left, row, 16, GridRowColour(row));
    // Drawn after the row's fill, which would otherwise cover this leftmost pixel.
    Plot(image, left, row, line);
  }
}

// For each pitch, draws a pressed key with its glow and an octave-mate key. KeyPixel works out the
// pitch from the image row, so these cells must lie in the rows of their own pitch: pitch n from
// row 12 * (11 - n).
void DrawPressedCells(PixelBuffer& image) {
  for (int n = 0; n < 12; ++n) {
    const int32_t top = cells::PressedKey(n).top;
    const PixelRect glow = cells::PressedKeyGlow(n);
    DrawKeyColumn(image, glow.left, top, PRESSED, PRESSED_BLACK, top, 12);
    // The glow fades from the key into the grid row over 32 columns.
    for (int32_t row = top; row < top + 12; ++row) {
      const uint32_t ground = GridRowColour(row);
      for (int32_t i = 0; i < 32; ++i) {
        // The share of PRESSED falls from 55 percent at i = 0 to 28 at i = 16 and 2 at i = 31, so
        // the glow ends almost at the ground colour.
        Plot(image, glow.left + 64 + i, row, Mix(ground, PRESSED, 55 - 55 * i / 32));
      }
    }
    const PixelRect mate = cells::OctaveMateKey(n);
    DrawKeyColumn(image, mate.left, top, OCTAVE_MATE, OCTAVE_MATE_BLACK, top, 12);
  }
}

// A head: a bright top edge, a dark left edge that separates it from the note
// before, a shaded bottom.
void DrawHead(PixelBuffer& image, PixelRect cell, uint32_t colour) {
  Fill(image, cell.left, cell.top, 16, 6, colour);
  HLine(image, cell.left, cell.top, 16, Mix(colour, Rgb(255, 255, 255), 35));
  HLine(image, cell.left, cell.top + 5, 16, Scale(colour, 68));
  // The side lines come after the top and bottom ones and so own the corners, which keeps the dark
  // left edge unbroken over all six rows.
  VLine(image, cell.left, cell.top, 6, Scale(colour, 38));
  VLine(image, cell.left + 15, cell.top, 6, Scale(colour, 82));
}

// Has no side edges, unlike a head, so tails set next to each other join into one bar.
void DrawTail(PixelBuffer& image, PixelRect cell, uint32_t colour) {
  Fill(image, cell.left, cell.top, 16, 4, colour);
  HLine(image, cell.left, cell.top, 16, Mix(colour, Rgb(255, 255, 255), 18));
  HLine(image, cell.left, cell.top + 3, 16, Scale(colour, 72));
}

void DrawMark(PixelBuffer& image, PixelRect cell) {
  Fill(image, cell.left, cell.top, 16, 5, MARK);
  HLine(image, cell.left, cell.top, 16, Scale(MARK, 70));
  HLine(image, cell.left, cell.top + 4, 16, Scale(MARK, 55));
  VLine(image, cell.left, cell.top, 5, Scale(MARK, 50));
  VLine(image, cell.left + 15, cell.top, 5, Scale(MARK, 50));
  // Painted last so that it cuts through both edges; columns 7 and 8 leave seven on either side.
  Fill(image, cell.left + 7, cell.top, 2, 5, MARK_CENTRE);
}

// The coloured bar sits on the left for both directions. The right-pointing triangle covers
// columns 6 to 10 and the left-pointing one 3 to 7, so both stay clear of the bar in columns 0 and
// 1.
void DrawLoopMarker(PixelBuffer& image, PixelRect cell, uint32_t colour, int dir) {
  Fill(image, cell.left, cell.top, 16, 12, BADGE);
  Fill(image, cell.left, cell.top, 2, 12, colour);
  if (dir > 0)
    Triangle(image, cell.left + 10, cell.top + 5, 4, +1, colour);
  else
    Triangle(image, cell.left + 3, cell.top + 5, 4, -1, colour);
}

// Single gets the end bars of both Start and End, while Tick gets a shorter bar in a colour of its
// own.
enum class SelectionPart { Start, Middle, End, Single, Tick };

void DrawSelectionCell(PixelBuffer& image, PixelRect cell, uint32_t colour, SelectionPart part) {
  Fill(image, cell.left, cell.top, 16, 11, SELECTION_BAR);
  Fill(image, cell.left, cell.top + 3, 16, 5, colour);
  HLine(image, cell.left, cell.top + 3, 16, Mix(colour, Rgb(255, 255, 255), 30));
  HLine(image, cell.left, cell.top + 7, 16, Scale(colour, 70));
  if (part == SelectionPart::Start || part == SelectionPart::Single) {
    Fill(image, cell.left, cell.top, 2, 11, colour);
  }
  if (part == SelectionPart::End || part == SelectionPart::Single) {
    Fill(image, cell.left + 14, cell.top, 2, 11, colour);
  }
  if (part == SelectionPart::Tick) Fill(image, cell.left, cell.top + 1, 2, 9, SELECTION_TICK);
}

void DrawSelectionStyle(PixelBuffer& image, PixelRect start, PixelRect middle, PixelRect end,
                        uint32_t colour) {
  DrawSelectionCell(image, start, colour, SelectionPart::Start);
  DrawSelectionCell(image, middle, colour, SelectionPart::Middle);
  DrawSelectionCell(image, end, colour, SelectionPart::End);
}

void CentredText(PixelBuffer& image, PixelRect area, int32_t y, const std::string& text,
                 uint32_t colour) {
  // An odd pixel left over goes to the right: "Current" is 41 wide, so in 63 columns it starts at
  // 11 and leaves 11 after it.
  Text(image, area.left + (area.Width() - TextWidth(text)) / 2, y, text, colour);
}

// A scale beside the pan or volume band: ticks at the rows where the marks of
// the values sit, labels at a few of them.
void DrawPanOverlay(PixelBuffer& image, PixelRect area) {
  Fill(image, area.left, area.top, 64, 72, PANEL);
  VLine(image, area.left + 63, area.top, 72, KEY_COLUMN_EDGE);
  HLine(image, area.left, area.top, 63, BAND_SEPARATOR);
  for (int p = 0; p <= 12; ++p) {
    // p = 0, 6 and 12 fall on rows 65, 35 and 5, the major ticks beside L, C and R. Row 35 is also
    // where DrawPanImage draws its centre guide, so the two must change together.
    const int32_t row = area.top + 65 - 5 * p;
    const bool major = p % 6 == 0;
    HLine(image, area.left + (major ? 44 : 54), row, major ? 19 : 9,
          major ? PANEL_TEXT : PANEL_TEXT_DIM);
  }
  Text(image, area.left + 34, area.top + 62, "L", PANEL_TEXT);
  Text(image, area.left + 34, area.top + 32, "C", PANEL_TEXT);
  Text(image, area.left + 34, area.top + 3, "R", PANEL_TEXT);
}

void DrawVolumeOverlay(PixelBuffer& image, PixelRect area) {
  Fill(image, area.left, area.top, 64, 72, PANEL);
  VLine(image, area.left + 63, area.top, 72, KEY_COLUMN_EDGE);
  HLine(image, area.left, area.top, 63, BAND_SEPARATOR);
  for (int v = 0; v <= 256; v += 16) {
    // Four volume steps make one row: 0 lies on row 68 and 128 on row 36. The cap puts 256 on row
    // 5, the same row that the label loop below works out for 252.
    const int32_t row = area.top + 68 - std::min(v, 252) / 4;
    const bool major = v % 64 == 0;
    HLine(image, area.left + (major ? 44 : 54), row, major ? 19 : 9,
          major ? PANEL_TEXT : PANEL_TEXT_DIM);
  }
  const int values[] = {0, 64, 128, 192, 252};
  for (int v : values) {
    const std::string label = std::to_string(v == 252 ? 254 : v);
    const int32_t row = area.top + 68 - v / 4;
    // Right-aligned, so that labels of different lengths end at column 40, clear of the major
    // ticks that start at 44.
    Text(image, area.left + 41 - TextWidth(label), std::max(row - 3, area.top + 1), label,
         PANEL_TEXT);
  }
}

}  // namespace

PixelBuffer DrawMusicImage() {
  PixelBuffer image(MUSIC_WIDTH, MUSIC_HEIGHT, BADGE);
  DrawKeyColumn(image, 0, -100, WHITE_KEY, BLACK_KEY, 0, 144);
  DrawGridColumn(image, cells::MEASURE_COLUMN.left, MEASURE_LINE);
  DrawGridColumn(image, cells::BEAT_COLUMN.left, BEAT_LINE);
  DrawGridColumn(image, cells::STEP_COLUMN.left, STEP_LINE);
  DrawPressedCells(image);
  return image;
}

PixelBuffer DrawNoteImage() {
  PixelBuffer image(NOTE_WIDTH_PX, NOTE_HEIGHT_PX, BADGE);
  for (int t = 0; t < 16; ++t) {
    // Sixteen heads share eight hues, so t = 8 looks like t = 0; tails have only eight cells for
    // each state.
    const uint32_t hue = TRACK[t % 8];
    DrawHead(image, cells::HeadCurrent(t), hue);
    DrawHead(image, cells::HeadOther(t), Scale(hue, 66));
  }
  for (int t = 0; t < 8; ++t) {
    DrawTail(image, cells::TailCurrent(t), Scale(TRACK[t], 78));
    DrawTail(image, cells::TailOther(t), Scale(TRACK[t], 54));
  }
  DrawHead(image, cells::DIMMED_HEAD_WHITE, DIMMED_WHITE);
  DrawHead(image, cells::DIMMED_HEAD_BLACK, DIMMED_BLACK);
  DrawTail(image, cells::DIMMED_TAIL_WHITE, Scale(DIMMED_WHITE, 80));
  DrawTail(image, cells::DIMMED_TAIL_BLACK, Scale(DIMMED_BLACK, 80));
  // MARK, LOOP_START and LOOP_END exist in both namespaces: with cells:: they name the place,
  // without it the palette's colour.
  DrawMark(image, cells::MARK);
  DrawLoopMarker(image, cells::LOOP_START, LOOP_START, +1);
  DrawLoopMarker(image, cells::LOOP_END, LOOP_END, -1);
  DrawSelectionStyle(image, cells::SEL_START_OWN, cells::SEL_MIDDLE_OWN, cells::SEL_END_OWN,
                     SELECTION_OWN);
  DrawSelectionStyle(image, cells::SEL_START_OTHER, cells::SEL_MIDDLE_OTHER, cells::SEL_END_OTHER,
                     SELECTION_OTHER);
  DrawSelectionCell(image, cells::SEL_SINGLE, SELECTION_OWN, SelectionPart::Single);
  DrawSelectionCell(image, cells::SEL_ALL_TRACKS_TICK, SELECTION_OWN, SelectionPart::Tick);

  const PixelRect current = cells::LABEL_CURRENT;
  Fill(image, current.left, current.top, 64, 16, SELECTION_BAR);
  VLine(image, current.left + 63, current.top, 16, KEY_COLUMN_EDGE);
  CentredText(image, {0, current.top, 63, current.bottom}, current.top + 5, "Current",
              SELECTION_OWN);
  DrawPanOverlay(image, cells::LABEL_PAN_OVERLAY);
  DrawVolumeOverlay(image, cells::LABEL_VOLUME_OVERLAY);
  return image;
}

PixelBuffer DrawNumberImage() {
  PixelBuffer image(NUMBER_WIDTH, NUMBER_HEIGHT);
  for (int d = 0; d < 10; ++d) {
    const PixelRect light = cells::MeasureDigit(d);
    Fill(image, light.left, light.top, 8, 12, DIGIT_LIGHT_GROUND);
    // The 6 x 9 digit sits in its 8 x 12 cell with one column free on each side, two rows above
    // and one below.
    BigDigit(image, light.left + 1, light.top + 2, d, DIGIT_LIGHT);
    const PixelRect dark = cells::OctaveDigit(d);
    // The ground is the white keys' own colour, so an octave number placed on a white key shows no
    // box around it.
    Fill(image, dark.left, dark.top, 8, 12, WHITE_KEY);
    BigDigit(image, dark.left + 1, dark.top + 2, d, DIGIT_DARK);
  }
  return image;
}

PixelBuffer DrawPanImage() {
  PixelBuffer image(PAN_WIDTH, PAN_HEIGHT);
  // Labels.
  Fill(image, 0, 0, 64, 160, PANEL);
  VLine(image, 63, 0, 160, KEY_COLUMN_EDGE);
  for (int32_t row : {0, 72, 144}) HLine(image, 0, row, 63, BAND_SEPARATOR);
  CentredText(image, {0, 0, 63, 72}, 33, "Pan", PANEL_TEXT);
  CentredText(image, {0, 72, 63, 144}, 105, "Volume", PANEL_TEXT);
  CentredText(image, {0, 144, 63, 160}, 149, "Select", PANEL_TEXT);
  // Band columns: measure, beat and step lines over the three grounds.
  const struct {
    int32_t left;
    uint32_t line;
  } columns[] = {
      {cells::BAND_MEASURE_COLUMN.left, MEASURE_LINE},
      {cells::BAND_BEAT_COLUMN.left, BEAT_LINE},
      {cells::BAND_STEP_COLUMN.left, STEP_LINE},
  };
  for (const auto& c : columns) {
    Fill(image, c.left, 0, 16, 72, PAN_BAND);
    Fill(image, c.left, 72, 16, 72, VOLUME_BAND);
    Fill(image, c.left, 144, 16, 16, SELECTION_BAR);
    HLine(image, c.left, 35, 16, BAND_GUIDE);   // centre pan
    // Row 108 is 72 + 36, the place of value 128 on the scale that DrawVolumeOverlay draws.
    HLine(image, c.left, 108, 16, BAND_GUIDE);  // volume 128
    VLine(image, c.left, 0, 144, c.line);
    VLine(image, c.left, 144, 16, Scale(c.line, 70));
    // The separators go last so that they run unbroken across the vertical grid line.
    for (int32_t row : {0, 72, 144}) HLine(image, c.left, row, 16, BAND_SEPARATOR);
  }
  return image;
}
