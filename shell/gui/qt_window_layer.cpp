/*
 * Registers six interface objects with the shell and the view; Uninstall, also run by the
 * destructor, clears them in reverse order.
 */
#include "shell/gui/qt_window_layer.h"

void QtWindowLayer::Install() {
  SetMainWindowUi(&main_window);
  SetMenusUi(&menus);
  SetBarsUi(&bars);
  SetDialogsUi(&dialogs);
  SetFileChoosersUi(&file_choosers);
  SetViewHost(&view_host);
}

void QtWindowLayer::Uninstall() {
  SetViewHost(nullptr);
  SetFileChoosersUi(nullptr);
  SetDialogsUi(nullptr);
  SetBarsUi(nullptr);
  SetMenusUi(nullptr);
  SetMainWindowUi(nullptr);
}
