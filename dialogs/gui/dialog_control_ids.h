// The control ids of the edit and configuration dialogs. Each control carries
// its id as its object name, which is how the dialogs' tests find it; the
// numbers repeat from dialog to dialog, so every name says its dialog.
#pragma once

#include <array>

#include "model/song.h"

// Every dialog's OK and Cancel.
constexpr int ID_OK = 1;
constexpr int ID_CANCEL = 2;

// "Copy" and "Bulk Copy" share the range, destination and times fields.
constexpr int ID_COPY_SOURCE_TRACK = 1026;
constexpr int ID_COPY_DEST_TRACK = 1005;
constexpr int ID_COPY_START_MEASURE = 1027;
constexpr int ID_COPY_START_STEP = 1028;
constexpr int ID_COPY_END_MEASURE = 1020;
constexpr int ID_COPY_END_STEP = 1021;
constexpr int ID_COPY_DEST_MEASURE = 1022;
constexpr int ID_COPY_DEST_STEP = 1023;
constexpr int ID_COPY_TIMES = 1025;
// "Bulk Copy"'s check boxes in track order, and its two buttons.
constexpr std::array<int, TRACK_COUNT> ID_BULK_COPY_TRACK_BOXES = {
    1034, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1024, 1026, 1029, 1030, 1031};
constexpr int ID_BULK_COPY_ALL = 1044;
constexpr int ID_BULK_COPY_CURRENT = 1045;

// "Delete".
constexpr int ID_DELETE_TRACK = 1004;
constexpr int ID_DELETE_FROM = 1018;
constexpr int ID_DELETE_TO = 1019;

// "Edit Pan", "Transpose" and "Edit Volume".
constexpr int ID_SHIFT_TRACK = 1032;
constexpr int ID_SHIFT_FROM_LABEL = 1031;
constexpr int ID_SHIFT_FROM = 1033;
constexpr int ID_SHIFT_TO = 1022;
constexpr int ID_SHIFT_VALUE = 1004;
constexpr int ID_SHIFT_UP = 1029;
constexpr int ID_SHIFT_DOWN = 1030;

// "Swap Tracks".
constexpr int ID_SWAP_FIRST_TRACK = 1026;
constexpr int ID_SWAP_SECOND_TRACK = 1005;

// "Default Pan/Volume": a pan and a volume field per track, numbered down
// the melody tracks and down the drum tracks, then the buttons.
constexpr int ID_PVI_PAN_FIRST = 1004;
constexpr int ID_PVI_VOLUME_FIRST = 1012;
constexpr int ID_PVI_DRUM_PAN_FIRST = 1020;
constexpr int ID_PVI_DRUM_VOLUME_FIRST = 1028;
constexpr int ID_PVI_LOAD = 1078;
constexpr int ID_PVI_SAVE = 1079;
constexpr int ID_PVI_COPY_TRACK_1 = 1080;
constexpr int ID_PVI_PRESET_1 = 1107;
constexpr int ID_PVI_VOLUME_95 = 1108;
constexpr int ID_PVI_RANDOM_PAN = 1109;
constexpr int ID_PVI_RANDOM_VOLUME = 1111;
constexpr int ID_PVI_RESET = 1112;

constexpr int PviPanId(int t) {
  return t < MELODY_TRACK_COUNT ? ID_PVI_PAN_FIRST + t
                                : ID_PVI_DRUM_PAN_FIRST + t - MELODY_TRACK_COUNT;
}
constexpr int PviVolumeId(int t) {
  return t < MELODY_TRACK_COUNT ? ID_PVI_VOLUME_FIRST + t
                                : ID_PVI_DRUM_VOLUME_FIRST + t - MELODY_TRACK_COUNT;
}

// "Song Properties".
constexpr int ID_WAIT = 1005, ID_BPM = 1211, ID_TO_WAIT = 1212, ID_TO_BPM = 1213;
constexpr int ID_PRECISE = 1214, ID_LOOP_START = 1004, ID_LOOP_END = 1006;
constexpr int ID_CUSTOM_BEATS = 1076, ID_CUSTOM_STEPS = 1077;
constexpr int FREQ_FIELD_IDS[MELODY_TRACK_COUNT] = {1014, 1015, 1007, 1009, 1010, 1011, 1012, 1013};
constexpr int PI_BOX_FIRST = 1040;
