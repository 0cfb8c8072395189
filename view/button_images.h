// The button images of the two tool bars, with the sizes the bars show them at.
#pragma once

#include <cstdint>

struct ButtonImageSize {
  const char* name;
  int32_t width;
  int32_t height;
};

constexpr int BUTTON_IMAGE_COUNT = 26;
constexpr int PLAYER_BAR_IMAGE_COUNT = 7;
// The player bar's seven images first, then the track bar's nineteen.
inline constexpr ButtonImageSize BUTTON_IMAGES[BUTTON_IMAGE_COUNT] = {
    {"B_HEAD", 24, 24},        {"B_LEFT", 24, 24},    {"B_LEFTSTEP", 24, 24},
    {"B_RIGHTSTEP", 24, 24},   {"B_RIGHT", 24, 24},   {"B_PLAY", 40, 24},
    {"B_STOP", 40, 24},        {"B_SOLO", 31, 17},    {"B_LOUPE_PLUS", 24, 24},
    {"B_LOUPE_MINUS", 24, 24}, {"B_TRACK_1", 14, 21}, {"B_TRACK_2", 14, 21},
    {"B_TRACK_3", 14, 21},     {"B_TRACK_4", 14, 21}, {"B_TRACK_5", 14, 21},
    {"B_TRACK_6", 14, 21},     {"B_TRACK_7", 14, 21}, {"B_TRACK_8", 14, 21},
    {"B_TRACK_Q", 14, 21},     {"B_TRACK_W", 14, 21}, {"B_TRACK_E", 14, 21},
    {"B_TRACK_R", 14, 21},     {"B_TRACK_T", 14, 21}, {"B_TRACK_Y", 14, 21},
    {"B_TRACK_U", 14, 21},     {"B_TRACK_I", 14, 21},
};

// The four skins in slot order.
inline constexpr const char* SKIN_IMAGE_NAMES[4] = {"MUSIC", "NOTE", "NUMBER", "PAN"};
