/*
 * Forwards each request of the view to the window layer installed at that moment, looked up anew
 * on every call, so no window pointer is kept here. Copy bar texts go through free functions
 * instead.
 */
#include "shell/shell_view_host.h"

#include <string>

#include "shell/command_ids.h"
#include "shell/copy_bar_text.h"
#include "shell/shell_ui.h"

void ShellViewHost::Invalidate(const PixelRect& area) { TheShellUi().Repaint(area); }

void ShellViewHost::UpdateScrollBar(ScrollBarKind bar, const ScrollBarState& state) {
  TheShellUi().UpdateScrollBar(bar, state);
}

void ShellViewHost::ShowViewPosition(int32_t measure, int32_t step) {
  TheShellUi().SetPlayerPosition(std::to_string(measure), std::to_string(step));
}

// The leading :: is needed: without it the name finds this member, which would call itself without
// end. Null text becomes empty.
void ShellViewHost::SetCopyBarStatus(const char* text) { ::SetCopyBarStatus(text ? text : ""); }

void ShellViewHost::SetCopyBarHint(const char* text) { ::SetCopyBarHint(text ? text : ""); }

void ShellViewHost::SetZoomMenuState(bool zoom_in_enabled, bool zoom_out_enabled) {
  TheShellUi().EnableMenuItem(CMD_ZOOM_IN, zoom_in_enabled);
  TheShellUi().EnableMenuItem(CMD_ZOOM_OUT, zoom_out_enabled);
}

void ShellViewHost::ReloadButtonImages() { TheShellUi().ReloadButtonImages(); }
