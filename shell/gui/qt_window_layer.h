// The desktop program's answers to the shell logic and the view: one object
// per interface, over the same windows, installed together.
#pragma once

#include "shell/gui/program_windows.h"
#include "shell/gui/qt_bars.h"
#include "shell/gui/qt_dialogs.h"
#include "shell/gui/qt_file_choosers.h"
#include "shell/gui/qt_main_window_ui.h"
#include "shell/gui/qt_menus.h"
#include "shell/gui/qt_view_host.h"

struct QtWindowLayer {
  explicit QtWindowLayer(const ProgramWindows& windows)
      : bars(windows),
        main_window(windows, bars),
        menus(windows),
        dialogs(windows),
        file_choosers(windows),
        view_host(windows, bars) {}
  ~QtWindowLayer() { Uninstall(); }
  QtWindowLayer(const QtWindowLayer&) = delete;
  QtWindowLayer& operator=(const QtWindowLayer&) = delete;

  // From here on the shell's requests and the view's reach these windows.
  void Install();
  // Back to the do-nothing ones, before the windows go.
  void Uninstall();

  QtBars bars;
  QtMainWindowUi main_window;
  QtMenus menus;
  QtDialogs dialogs;
  QtFileChoosers file_choosers;
  QtViewHost view_host;
};
