// Where the windows go at start-up and what is saved of them at quit.
//
// The settings file keeps device pixels, so a saved size means the same on a
// screen scaled 2x as on one scaled 1x; the window system works in scaled
// (logical) pixels. A restored window is moved and, if need be, shrunk into the
// available area of one screen, so no saved value can put it off every screen.
#pragma once

#include <vector>

#include "shell/settings.h"

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// One screen as the window system describes it, in logical pixels.
struct ScreenArea {
  ScreenRect geometry;
  ScreenRect available;  // the geometry without panels and docks
  double ratio = 1.0;    // device pixels per logical pixel
};

// Conversions between a screen's logical and device pixels. A screen's top-left
// corner is the same in both; distances from it scale by its ratio.
ScreenRect ToDevicePixels(const ScreenRect& logical, const ScreenArea& screen);
ScreenRect ToLogicalPixels(const ScreenRect& device, const ScreenArea& screen);

struct WindowSize {
  int width = 0;
  int height = 0;
};

// What the window system draws around a window's own area, in logical pixels.
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A saved rectangle (device pixels: the frame's top-left corner and the size
// inside the frame) placed on the screen it overlaps most, or the nearest one
// when it overlaps none: grown to the window's least size (logical pixels),
// then shrunk to that screen's available area and moved inside it. The result
// is in logical pixels. With no screen known the rectangle comes back unchanged.
ScreenRect RestoredRect(const ScreenRect& saved, const std::vector<ScreenArea>& screens,
                        const FrameMargins& frame = {}, WindowSize least = {});
// A window's least size (inside its frame) as far as the available area
// leaves room for it with its frame: a 2x screen may be lower than a least
// size meant for 1x, and a window held larger than its screen cannot be kept on it.
WindowSize LeastSizeOnScreen(WindowSize least, const ScreenRect& available,
                             const FrameMargins& frame);
// A tool window's saved top-left corner (device pixels) for a window of the
// given size (logical pixels, as the window knows it now): on the screen that
// holds the corner, else the nearest one, moved so the whole window lies in
// its available area. The result is in logical pixels.
ScreenPoint RestoredPosition(const ScreenPoint& saved, int width, int height,
                             const std::vector<ScreenArea>& screens);
// A window's rectangle (logical pixels) in device pixels of the screen it is on.
ScreenRect SavedRect(const ScreenRect& logical, const std::vector<ScreenArea>& screens);

// The position worth saving for a tool window. Some window managers report a
// position for a window they have not placed yet (the origin of the frame they
// are about to move); a program that quits right after start would save that.
// So a reported position counts only while the window is on screen, and until
// then the position the program asked for stands.
class ToolWindowPosition {
 public:
  void Placed(ScreenPoint point) { last_good_ = point; }
  void Reported(ScreenPoint point, bool on_screen) {
    if (on_screen) last_good_ = point;
  }
  ScreenPoint LastGood() const { return last_good_; }

 private:
  ScreenPoint last_good_;
};
