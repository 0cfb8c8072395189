/*
 * Turns the view's requests into calls on the main window, the bars and the menus, and keeps no
 * state of its own.
 */
#include "shell/shell_view_host.h"

#include <string>

#include "shell/command_ids.h"
#include "shell/copy_bar_text.h"
#include "shell/bars_ui.h"
#include "shell/main_window_ui.h"
#include "shell/menus_ui.h"

void ShellViewHost::Invalidate(const PixelRect& area) { TheMainWindow().Repaint(area); }

void ShellViewHost::UpdateScrollBar(ScrollBarKind bar, const ScrollBarState& state) {
  TheMainWindow().UpdateScrollBar(bar, state);
}

void ShellViewHost::ShowViewPosition(int32_t measure, int32_t step) {
  TheBars().SetPlayerPosition(std::to_string(measure), std::to_string(step));
}

// A null text becomes an empty one here, because a std::string must not be built from a null
// pointer.
void ShellViewHost::SetCopyBarStatus(const char* text) { ::SetCopyBarStatus(text ? text : ""); }

// Null clears the hint in the same way.
void ShellViewHost::SetCopyBarHint(const char* text) { ::SetCopyBarHint(text ? text : ""); }

void ShellViewHost::SetZoomMenuState(bool zoom_in_enabled, bool zoom_out_enabled) {
  TheMenus().EnableMenuItem(CMD_ZOOM_IN, zoom_in_enabled);
  TheMenus().EnableMenuItem(CMD_ZOOM_OUT, zoom_out_enabled);
}

void ShellViewHost::ReloadButtonImages() { TheBars().ReloadButtonImages(); }
