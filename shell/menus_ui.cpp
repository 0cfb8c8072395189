/*
 * One file-local slot holds the menu bar that TheMenus hands out.
 */
#include "shell/menus_ui.h"

#include "base/installed_ui.h"

namespace {

InstalledUi<MenusUi> installed;

}  // namespace

MenusUi& TheMenus() { return installed.Get(); }

MenusUi* SetMenusUi(MenusUi* ui) { return installed.Install(ui); }
