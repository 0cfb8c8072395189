// What the shell logic asks of the main window's menu bar: items by command
// number, top-level menus by position.
#pragma once

#include <string>

class MenusUi {
 public:
  virtual ~MenusUi() = default;

  virtual void SetMenuItemText(int command, const std::string& text) {
    (void)command;
    (void)text;
  }
  virtual void EnableMenuItem(int command, bool enabled) {
    (void)command;
    (void)enabled;
  }
  virtual void CheckMenuItem(int command, bool checked) {
    (void)command;
    (void)checked;
  }
  virtual void EnableTopMenu(int position, bool enabled) {
    (void)position;
    (void)enabled;
  }
};

// The installed menu bar (a do-nothing one until SetMenusUi).
MenusUi& TheMenus();
// Installs `ui` (null restores the do-nothing one); returns the previous one.
MenusUi* SetMenusUi(MenusUi* ui);
