// What the shell keeps of its tool windows, which only show it: the track
// bar's mute boxes, and the copy toolbar's visibility and status line.
#pragma once

#include <string>

struct ToolWindowState {
  // The boxes are the truth: the song's mute flags are copied from them
  // (shell/mute_boxes.h).
  bool mute_box_ticked[16] = {};
  // The copy toolbar's visibility, saved in the settings.
  int copy_bar_shown = 1;
  std::string copy_bar_status;
};
ToolWindowState& TheToolWindows();
