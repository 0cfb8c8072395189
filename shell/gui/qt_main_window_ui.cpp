/*
 * Carries the shell's requests to the main window and its canvas, and gathers the window's
 * placement for the settings. The main window is used without a null check, so it must be made
 * before calls that reach it. Playback and recovery-timer requests go to optional callbacks and
 * are dropped while none is set.
 */
#include "shell/gui/qt_main_window_ui.h"

#include <QApplication>

#include "shell/gui/main_window.h"
#include "shell/gui/qt_bars.h"
#include "shell/gui/screen_areas.h"
#include "shell/gui/view_canvas.h"
#include "shell/gui/window_text.h"
#include "shell/settings.h"

namespace {

// The window's normal rectangle: its frame's top-left and its size.
void NormalPlacement(const QWidget* window, Settings& s) {
  // While maximized or minimized, geometry() is not the size to return to, so the remembered
  // normal one is taken.
  QRect normal = window->isMaximized() || window->isMinimized() ? window->normalGeometry()
                                                                : window->geometry();
  // Qt's geometry leaves out the frame. With the contents at (108, 131) and the frame at (100,
  // 100) the offset is (8, 31), and moving back by it gives the frame's corner; the size stays
  // that of the contents.
  QPoint frame_offset = window->geometry().topLeft() - window->frameGeometry().topLeft();
  ScreenRect saved = SavedGeometry(normal.translated(-frame_offset));
  s.window_left = saved.left;
  s.window_top = saved.top;
  s.window_width = saved.width;
  s.window_height = saved.height;
}

}  // namespace

void QtMainWindowUi::SetTitle(const std::string& title) {
  w_.main_window->setWindowTitle(WindowText(title));
}

void QtMainWindowUi::Repaint(const PixelRect& area) { w_.main_window->Canvas()->Repaint(area); }

bool QtMainWindowUi::PointerInView(ViewPointer& at) {
  return w_.main_window->Canvas()->PointerAt(at);
}

void QtMainWindowUi::FocusMainWindow() { w_.main_window->Canvas()->setFocus(); }

void QtMainWindowUi::RaiseMainWindow() {
  w_.main_window->raise();
  w_.main_window->activateWindow();
}

void QtMainWindowUi::AcceptDrops(bool accept) { w_.main_window->AcceptDroppedFiles(accept); }

void QtMainWindowUi::PlaybackRunning(bool running) {
  if (playback_watcher_) playback_watcher_(running);
}

void QtMainWindowUi::EndMessageLoop() {
  // exit() has no effect when no event loop is running, so the flag records the request as well.
  loop_ended_ = true;
  QApplication::exit(0);
}

void QtMainWindowUi::HideWindows() {
  // Hiding sends no close event, so no window gets to refuse or ask anything here.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
}

void QtMainWindowUi::StartRecoveryTimer(int delay_ms) {
  if (recovery_timer_) recovery_timer_(delay_ms);
}

void QtMainWindowUi::FillWindowSettings(Settings& s) {
  NormalPlacement(w_.main_window, s);
  // The state is stored beside the normal rectangle, so both survive a quit while maximized.
  s.window_state = w_.main_window->isMaximized() ? 1 : 0;
  bars_.FillBarPlaces(s);
}
