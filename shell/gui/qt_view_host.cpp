/*
 * Carries out the piano roll view's requests. Picture, scroll bar and zoom menu calls go to the
 * main window, while position, hint and button images go through the bars object, which copes with
 * bars not made yet.
 */
#include "shell/gui/qt_view_host.h"

#include <string>

#include "shell/command_ids.h"
#include "shell/copy_bar_text.h"
#include "shell/gui/main_window.h"
#include "shell/gui/qt_bars.h"
#include "shell/gui/view_canvas.h"

void QtViewHost::Invalidate(const PixelRect& area) { w_.main_window->Canvas()->Repaint(area); }

void QtViewHost::UpdateScrollBar(ScrollBarKind bar, const ScrollBarState& state) {
  w_.main_window->ShowScrollBar(bar == ScrollBarKind::Horizontal, state);
}

void QtViewHost::ShowViewPosition(int32_t measure, int32_t step) {
  bars_.SetPlayerPosition(std::to_string(measure), std::to_string(step));
}

// The status line is also what the copy bar's buttons read (copy_bar_status).
void QtViewHost::SetCopyBarStatus(const char* text) { ::SetCopyBarStatus(text ? text : ""); }

// A null text becomes an empty one, because a std::string must not be built from null.
void QtViewHost::SetCopyBarHint(const char* text) { bars_.SetCopyBarHint(text ? text : ""); }

void QtViewHost::SetZoomMenuState(bool zoom_in_enabled, bool zoom_out_enabled) {
  w_.main_window->EnableMenuItem(CMD_ZOOM_IN, zoom_in_enabled);
  w_.main_window->EnableMenuItem(CMD_ZOOM_OUT, zoom_out_enabled);
}

void QtViewHost::ReloadButtonImages() { bars_.ReloadButtonImages(); }
