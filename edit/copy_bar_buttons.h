// The copy toolbar's buttons by control id, on the program's song: each button
// that edits is one undo step. The window layer shows the returned texts,
// repaints and gives the focus back.
#pragma once

#include <cstdint>
#include <string>

#include "edit/copy_toolbar.h"

// "+1", "+2", "+3", "+4", "+8", "+16" on the current track and on all tracks.
constexpr int COPY_BAR_MEASURE_COUNTS[] = {1, 2, 3, 4, 8, 16};
constexpr int COPY_BAR_CURRENT_TRACK[] = {1053, 1056, 1057, 1058, 1059, 1060};
constexpr int COPY_BAR_ALL_TRACKS[] = {1061, 1062, 1063, 1064, 1065, 1066};
// "x1" .. "x4"
constexpr int COPY_BAR_DUPLICATE[] = {1067, 1068, 1069, 1070};
constexpr int COPY_BAR_DELETE = 1072;
constexpr int COPY_BAR_INSERT = 1075;
constexpr int COPY_BAR_DELETE_AND_CLOSE = 1076;
constexpr int COPY_BAR_HIDE = 1073;

// Presses button `id` with the view's left edge at `left_step`. Nothing
// happens while playing, nor for an id that is no operation; both give back
// `status` unchanged. A refusal for want of a selection leaves no undo step:
// it changes nothing, and an empty step would mark the song modified and push
// a real one out of the ring.
CopyBarText PressCopyBarButton(int id, int32_t left_step, const std::string& status);
