// The main window's commands: menu items and keyboard shortcuts share one
// number space and reach their rows of the command table through one routine,
// which lets through while the song plays only the rows that say so (track
// selection, mutes, the copy toolbar toggle and zoom).
#pragma once

#include <string>

void OnCommand(int command);
// Commands of the track bar by control id (track buttons, mute boxes, Solo,
// the group toggles, the loupes).
void OnTrackBarCommand(int id);
// The copy toolbar's hint line for a highlighted menu item ("" for none).
std::string MenuHintText(int command);
void OnMenuHighlight(int command);

// The copy toolbar's visibility, saved in the settings.
extern int copy_bar_shown;
void SetCopyBarShown(int shown);
