// Moving a tool window by its body while the left button is held.
//
// The window follows the pointer by the distance the pointer has gone since
// the press, from where the window was at the press, and stays whole on a
// screen. The move ends with the button: at the release, or at the first
// motion that comes without the button held (a release the window never
// saw), after which the window no longer follows. Logical pixels throughout.
#pragma once

#include <optional>
#include <vector>

#include "shell/window_placement.h"

// `window` moved as little as it takes to lie whole inside one of `areas`:
// unchanged when it already does, else into the area it overlaps most (or the
// nearest), shrunk to nothing smaller. With no area known it stays.
ScreenPoint KeptOnScreens(const ScreenRect& window, const std::vector<ScreenRect>& areas);

class ToolWindowDrag {
 public:
  // `window` is where the window is and its size, `areas` the screens'
  // available areas as they are at the press.
  void Press(ScreenPoint pointer, const ScreenRect& window, std::vector<ScreenRect> areas);
  // Where the window goes for a motion of the pointer; nothing when no move
  // runs, or when it has just ended because the button is up.
  std::optional<ScreenPoint> Move(ScreenPoint pointer, bool button_held);
  // Where the window ends, with the pointer where the button came up.
  std::optional<ScreenPoint> Release(ScreenPoint pointer);
  bool Moving() const { return start_.has_value(); }

 private:
  struct Start {
    ScreenPoint pointer;
    ScreenRect window;
  };
  ScreenPoint Follow(ScreenPoint pointer) const;

  std::vector<ScreenRect> areas_;
  std::optional<Start> start_;
};
