// Where the tool windows go while the program runs, whatever the main window
// does: each bar on a screen and clear of the piano roll. A bar that already
// is stays where the user put it; the others go beside the main window where
// there is room (below, right, above, left, in that order), and where there
// is none, into a strip the main window keeps free below the roll. Docked
// bars always lie in that strip, inside the main window.
//
// All in logical pixels of the screens' common coordinates.
#pragma once

#include <vector>

#include "shell/window_placement.h"

struct BarPlaceRequest {
  ScreenRect area;                // available area of the main window's screen
  std::vector<ScreenRect> areas;  // every screen's available area: a bar may stay on any
  ScreenRect main_frame;          // the main window with its frame
  // What the bars must leave free: the roll with its scroll bars and, below
  // them, the room a strip would take.
  ScreenRect roll;
  // The shown bars: where each is now (or was before it went into the strip)
  // and its size.
  std::vector<ScreenRect> bars;
  bool docked = false;
};

struct BarPlaces {
  // Kept free at the bottom of the request's `roll` for the bars; 0 when they
  // lie outside the main window.
  int strip_height = 0;
  bool in_strip = false;
  std::vector<ScreenPoint> bars;  // top-left corners, in the request's order
};

BarPlaces PlaceBars(const BarPlaceRequest& request);
