// The four skin images and the cells the view cuts out of them. A theme's
// image must keep this layout; the built-in images are drawn to it.
#pragma once

#include <cstdint>

#include "view/pixel_buffer.h"

constexpr int SKIN_SLOT_COUNT = 64;
constexpr int SKIN_MUSIC = 0;
constexpr int SKIN_NOTE = 1;
constexpr int SKIN_NUMBER = 2;
constexpr int SKIN_PAN = 3;

// Sizes of the built-in images.
constexpr int32_t MUSIC_WIDTH = 272, MUSIC_HEIGHT = 144;
constexpr int32_t NOTE_WIDTH_PX = 64, NOTE_HEIGHT_PX = 384;
constexpr int32_t NUMBER_WIDTH = 80, NUMBER_HEIGHT = 24;
constexpr int32_t PAN_WIDTH = 112, PAN_HEIGHT = 160;

namespace cells {

// "MUSIC": one octave, B at the top, C at the bottom; n is the pitch class.
constexpr PixelRect PIANO_KEYS{0, 0, 64, 160};
constexpr PixelRect MEASURE_COLUMN{64, 0, 80, 144};
constexpr PixelRect BEAT_COLUMN{80, 0, 96, 144};
constexpr PixelRect STEP_COLUMN{96, 0, 112, 144};
constexpr int32_t STEP_COLUMN_NARROW_LEFT = 97;  // NoteWidth < 8: no step line
constexpr PixelRect PressedKeyGlow(int n) { return {112, 132 - 12 * n, 208, 144 - 12 * n}; }
constexpr PixelRect PressedKey(int n) { return {112, 132 - 12 * n, 176, 144 - 12 * n}; }
constexpr PixelRect OctaveMateKey(int n) { return {208, 132 - 12 * n, 272, 144 - 12 * n}; }

// "NOTE"; t is the track 0 .. 15.
constexpr PixelRect HeadCurrent(int t) {
  return {16 * (t % 2), 112 + 8 * (t / 2), 16 * (t % 2) + 16, 118 + 8 * (t / 2)};
}
constexpr PixelRect HeadOther(int t) {
  return {16 * (t % 2), 48 + 8 * (t / 2), 16 * (t % 2) + 16, 54 + 8 * (t / 2)};
}
constexpr PixelRect TailCurrent(int t) { return {32, 4 * (t % 8), 48, 4 * (t % 8) + 4}; }
constexpr PixelRect TailOther(int t) { return {32, 32 + 4 * (t % 8), 48, 36 + 4 * (t % 8)}; }
constexpr PixelRect DIMMED_HEAD_WHITE{32, 88, 48, 94};
constexpr PixelRect DIMMED_HEAD_BLACK{32, 104, 48, 110};
constexpr PixelRect DIMMED_TAIL_WHITE{32, 96, 48, 100};
constexpr PixelRect DIMMED_TAIL_BLACK{32, 100, 48, 104};
constexpr PixelRect MARK{16, 16, 32, 21};
constexpr PixelRect LOOP_START{0, 32, 16, 44};
constexpr PixelRect LOOP_END{16, 32, 32, 44};
constexpr PixelRect SEL_START_OWN{0, 176, 16, 187};
constexpr PixelRect SEL_MIDDLE_OWN{16, 176, 32, 187};
constexpr PixelRect SEL_END_OWN{32, 176, 48, 187};
constexpr PixelRect SEL_START_OTHER{0, 192, 16, 203};
constexpr PixelRect SEL_MIDDLE_OTHER{16, 192, 32, 203};
constexpr PixelRect SEL_END_OTHER{32, 192, 48, 203};
constexpr PixelRect SEL_SINGLE{32, 144, 48, 155};
constexpr PixelRect SEL_ALL_TRACKS_TICK{32, 160, 48, 171};
constexpr PixelRect LABEL_CURRENT{0, 208, 64, 224};
constexpr PixelRect LABEL_PAN_OVERLAY{0, 224, 64, 296};
constexpr PixelRect LABEL_VOLUME_OVERLAY{0, 296, 64, 368};

// "NUMBER": light digits for measures, dark digits for octaves.
constexpr PixelRect MeasureDigit(int d) { return {8 * d, 0, 8 * d + 8, 12}; }
constexpr PixelRect OctaveDigit(int d) { return {8 * d, 12, 8 * d + 8, 24}; }

// "PAN": band labels and band-strip columns; rows 144 .. 159 are the
// selection bar.
constexpr PixelRect BAND_LABELS{0, 0, 64, 160};
constexpr PixelRect BAND_MEASURE_COLUMN{64, 0, 80, 160};
constexpr PixelRect BAND_BEAT_COLUMN{80, 0, 96, 160};
constexpr PixelRect BAND_STEP_COLUMN{96, 0, 112, 160};
constexpr int32_t SELECTION_BAR_STRIP_TOP = 144;

}  // namespace cells

// Pitch classes of the black keys.
constexpr bool IsBlackKey(int pitch_class) {
  return pitch_class == 1 || pitch_class == 3 || pitch_class == 6 || pitch_class == 8 ||
         pitch_class == 10;
}
