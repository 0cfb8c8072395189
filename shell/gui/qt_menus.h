// The main window's menu bar as the shell sees it.
#pragma once

#include "shell/gui/program_windows.h"
#include "shell/menus_ui.h"

class QtMenus : public MenusUi {
 public:
  explicit QtMenus(const ProgramWindows& windows) : w_(windows) {}

  void SetMenuItemText(int command, const std::string& text) override;
  void EnableMenuItem(int command, bool enabled) override;
  void CheckMenuItem(int command, bool checked) override;
  void EnableTopMenu(int position, bool enabled) override;

 private:
  const ProgramWindows& w_;
};
