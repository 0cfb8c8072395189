// The colours of the built-in look: a dark, low-glare ground with the grid
// lines getting brighter from step to beat to measure, and one clear hue per
// track pair of columns.
#pragma once

#include <cstdint>

#include "view/pixel_buffer.h"

namespace palette {

constexpr uint32_t ROW_WHITE_KEY = Rgb(31, 34, 41);
constexpr uint32_t ROW_BLACK_KEY = Rgb(24, 26, 32);
constexpr uint32_t ROW_OCTAVE_LINE = Rgb(52, 57, 68);
constexpr uint32_t ROW_E_F_LINE = Rgb(38, 42, 51);
constexpr uint32_t STEP_LINE = Rgb(40, 44, 53);
constexpr uint32_t BEAT_LINE = Rgb(62, 68, 82);
constexpr uint32_t MEASURE_LINE = Rgb(112, 122, 146);

constexpr uint32_t WHITE_KEY = Rgb(204, 208, 216);
constexpr uint32_t WHITE_KEY_EDGE = Rgb(140, 145, 157);
constexpr uint32_t BLACK_KEY = Rgb(30, 32, 38);
constexpr uint32_t BLACK_KEY_TOP = Rgb(62, 65, 74);
constexpr uint32_t KEY_COLUMN_EDGE = Rgb(12, 13, 16);
constexpr uint32_t PRESSED = Rgb(92, 176, 255);
constexpr uint32_t PRESSED_BLACK = Rgb(46, 110, 190);
constexpr uint32_t OCTAVE_MATE = Rgb(168, 204, 240);
constexpr uint32_t OCTAVE_MATE_BLACK = Rgb(48, 70, 102);

constexpr uint32_t PANEL = Rgb(20, 22, 27);
constexpr uint32_t PANEL_TEXT = Rgb(170, 176, 190);
constexpr uint32_t PANEL_TEXT_DIM = Rgb(110, 116, 130);
constexpr uint32_t PAN_BAND = Rgb(25, 27, 33);
constexpr uint32_t VOLUME_BAND = Rgb(28, 30, 37);
constexpr uint32_t BAND_GUIDE = Rgb(40, 44, 54);
constexpr uint32_t BAND_SEPARATOR = Rgb(10, 11, 14);
constexpr uint32_t SELECTION_BAR = Rgb(17, 18, 22);

constexpr uint32_t MARK = Rgb(255, 184, 77);
constexpr uint32_t MARK_CENTRE = Rgb(255, 236, 200);
constexpr uint32_t SELECTION_OWN = Rgb(86, 170, 255);
constexpr uint32_t SELECTION_OTHER = Rgb(120, 130, 150);
constexpr uint32_t SELECTION_TICK = Rgb(235, 245, 255);
constexpr uint32_t LOOP_START = Rgb(92, 214, 140);
constexpr uint32_t LOOP_END = Rgb(255, 112, 96);
constexpr uint32_t BADGE = Rgb(14, 15, 19);

constexpr uint32_t DIGIT_LIGHT = Rgb(200, 206, 218);
constexpr uint32_t DIGIT_LIGHT_GROUND = Rgb(16, 17, 21);
constexpr uint32_t DIGIT_DARK = Rgb(70, 76, 90);

constexpr uint32_t DIMMED_WHITE = Rgb(88, 92, 102);
constexpr uint32_t DIMMED_BLACK = Rgb(70, 74, 84);

// Current-track heads of tracks 1 .. 8 (the drum tracks Q .. I repeat them).
constexpr uint32_t TRACK[8] = {
    Rgb(102, 178, 255),  // light blue
    Rgb(255, 92, 92),    // red
    Rgb(236, 96, 226),   // magenta
    Rgb(96, 220, 110),   // green
    Rgb(72, 226, 226),   // cyan
    Rgb(255, 214, 72),   // yellow
    Rgb(170, 198, 255),  // pale blue
    Rgb(255, 184, 216),  // pale pink
};

constexpr uint32_t BUTTON = Rgb(42, 46, 55);
constexpr uint32_t BUTTON_LIGHT = Rgb(70, 76, 90);
constexpr uint32_t BUTTON_DARK = Rgb(18, 20, 24);
constexpr uint32_t ICON = Rgb(220, 224, 232);
constexpr uint32_t PLAY = Rgb(96, 220, 130);
constexpr uint32_t STOP = Rgb(255, 110, 100);

}  // namespace palette
