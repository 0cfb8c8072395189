// What the piano roll shows and how: the scroll position and zoom, the client
// area's size, the label overlays, the keys the playable keyboard holds, the
// order the tracks were made current in and the theme the images come from.
// The view owns it; the pointer editor and the keyboard piano write the parts
// they drive. Only the UI thread touches it.
#pragma once

#include <cstdint>
#include <string>

#include "view/geometry.h"

struct ViewState {
  ViewScroll view_scroll;
  int32_t scroll_x_max = SCROLL_X_MAX_AT_START;
  int32_t client_width = 0;
  int32_t client_height = 0;
  int32_t NoteWidth = NOTE_WIDTH_DEFAULT;  // px per step; named after its settings key

  int32_t show_pan_label = 0;
  int32_t show_volume_label = 0;
  int32_t pressed_keys[256] = {};  // set while the playable keyboard holds a key

  int melody_order[8] = {0, 1, 2, 3, 4, 5, 6, 7};      // most recently current first
  int drum_order[8] = {8, 9, 10, 11, 12, 13, 14, 15};  // most recently current first

  // Folder of the current theme; empty for the built-in images. The settings
  // file keeps it under "CurrentThemePath" (at most THEME_PATH_MAX characters).
  std::string CurrentThemePath;

  void ClearPressedKeys();
  void Reset() { *this = ViewState{}; }
};

ViewState& TheView();
