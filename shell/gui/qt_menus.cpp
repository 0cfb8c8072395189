/*
 * Hands the shell's menu requests to the main window, which finds an item by its command id and a
 * top menu by its position; a position with no menu is ignored.
 */
#include "shell/gui/qt_menus.h"

#include "shell/gui/main_window.h"
#include "shell/gui/window_text.h"

void QtMenus::SetMenuItemText(int command, const std::string& text) {
  w_.main_window->SetMenuItemText(command, WindowText(text));
}

void QtMenus::EnableMenuItem(int command, bool enabled) {
  w_.main_window->EnableMenuItem(command, enabled);
}

void QtMenus::CheckMenuItem(int command, bool checked) {
  w_.main_window->CheckMenuItem(command, checked);
}

void QtMenus::EnableTopMenu(int position, bool enabled) {
  if (QAction* menu = w_.main_window->TopMenu(position)) menu->setEnabled(enabled);
}
