// The main window's commands: menu items and keyboard shortcuts share one
// number space and reach their rows of the command table through one routine,
// which lets through while the song plays only the rows that say so (track
// selection, mutes, the copy toolbar toggle and zoom).
#pragma once

#include <string>

#include "shell/tool_window_state.h"

void OnCommand(int command);
// Commands of the track bar by control id (track buttons, mute boxes, Solo,
// the group toggles, the loupes).
void OnTrackBarCommand(int id);
// The copy toolbar's hint line for a highlighted menu item ("" for none).
std::string MenuHintText(int command);
void OnMenuHighlight(int command);

// Stores the copy toolbar's visibility and shows or hides the bar.
void SetCopyBarShown(int shown);
