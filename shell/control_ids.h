// The control ids of the player bar and the track bar. A button's press
// reaches the shell as its id (OnPlayerBarCommand, OnTrackBarCommand), so the
// Qt bars and the shell must agree on every number here.
#pragma once

// The player bar. Play shares its number with the menu's Song Properties
// (CMD_SONG_PROPERTIES): the two live in different windows.
constexpr int CMD_PLAYER_PLAY = 1002;
constexpr int CMD_PLAYER_STOP = 1003;
constexpr int CMD_PLAYER_START = 1017;
constexpr int CMD_PLAYER_MEASURE_LEFT = 1041;
constexpr int CMD_PLAYER_STEP_LEFT = 1215;
constexpr int CMD_PLAYER_STEP_RIGHT = 1216;
constexpr int CMD_PLAYER_MEASURE_RIGHT = 1044;

// The track bar's sixteen track buttons: "1" .. "8", then "Q" .. "I".
constexpr int CMD_TRACK_BUTTON_MELODY_FIRST = 1014;
constexpr int CMD_TRACK_BUTTON_DRUM_FIRST = 1023;
constexpr int TRACK_BUTTONS_PER_ROW = 8;

constexpr int TrackButtonId(int t) {
  return t < TRACK_BUTTONS_PER_ROW ? CMD_TRACK_BUTTON_MELODY_FIRST + t
                                   : CMD_TRACK_BUTTON_DRUM_FIRST + t - TRACK_BUTTONS_PER_ROW;
}
// The track of a track button id, -1 for any other id.
constexpr int TrackOfTrackButton(int id) {
  if (id >= CMD_TRACK_BUTTON_MELODY_FIRST &&
      id < CMD_TRACK_BUTTON_MELODY_FIRST + TRACK_BUTTONS_PER_ROW)
    return id - CMD_TRACK_BUTTON_MELODY_FIRST;
  if (id >= CMD_TRACK_BUTTON_DRUM_FIRST && id < CMD_TRACK_BUTTON_DRUM_FIRST + TRACK_BUTTONS_PER_ROW)
    return id - CMD_TRACK_BUTTON_DRUM_FIRST + TRACK_BUTTONS_PER_ROW;
  return -1;
}

// The sixteen mute check boxes, in track order.
inline constexpr int mute_box_ids[16] = {1009, 1043, 1013, 1022, 1031, 1032, 1033, 1034,
                                         1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042};

// The track bar's other buttons.
constexpr int CMD_SOLO = 1076;
constexpr int CMD_TOGGLE_MELODY_MUTES = 1077;
constexpr int CMD_TOGGLE_DRUM_MUTES = 1078;
constexpr int CMD_TOGGLE_ALL_MUTES = 1081;
constexpr int CMD_TRACK_BAR_ZOOM_IN = 1079;
constexpr int CMD_TRACK_BAR_ZOOM_OUT = 1080;
constexpr int CMD_TRACK_BAR_INSTRUMENTS = 1083;      // "Tr"
constexpr int CMD_TRACK_BAR_SONG_PROPERTIES = 1084;  // "Wait"
