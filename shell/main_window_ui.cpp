/*
 * Routes the shell's main window calls through one file-local slot, swapped by SetMainWindowUi.
 */
#include "shell/main_window_ui.h"

#include "base/installed_ui.h"

namespace {

InstalledUi<MainWindowUi> installed;

}  // namespace

MainWindowUi& TheMainWindow() { return installed.Get(); }

MainWindowUi* SetMainWindowUi(MainWindowUi* ui) { return installed.Install(ui); }
