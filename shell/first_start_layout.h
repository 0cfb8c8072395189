// Where the windows go when no settings file says: the main window takes a
// good share of the screen, centred, and the tool windows sit where they cover
// none of the piano roll.
#pragma once

#include <vector>

#include "shell/settings.h"
#include "shell/window_placement.h"

struct FirstStartPlaces {
  ScreenRect main;                // the frame's top-left corner and the size inside it
  std::vector<ScreenPoint> bars;  // top-left corners, in the order the sizes came
};

// All in logical pixels of one screen's available area. `main_minimum` is the
// least size inside the frame (one that fits the whole menu bar); the tool
// windows have no frame of their own. Preferred: the bars in rows below the
// main window; else in a column beside it; else along its bottom edge.
// Everything lies inside `available` as far as the minimum size allows.
FirstStartPlaces FirstStartLayout(const ScreenRect& available, WindowSize main_minimum,
                                  const FrameMargins& frame, const std::vector<WindowSize>& bars);
