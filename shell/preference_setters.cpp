/*
 * Stores a preference and brings the menu's check mark, the view and the copy bar in line with it.
 */
#include "shell/preference_setters.h"

#include "base/preferences.h"
#include "shell/command_table.h"
#include "shell/copy_bar_text.h"
#include "shell/menus_ui.h"
#include "view/renderer.h"

void SetPreference(std::atomic<int>& flag, int value) {
  // 1 - flag swaps 0 and 1, so toggling is meant for flags holding one of these.
  flag = value == -1 ? 1 - flag : value;
  TheMenus().CheckMenuItem(MenuItemChecking(flag), flag != 0);
  const Preference* row = FindPreference(flag);
  const PreferenceRedraw redraw = row != nullptr ? row->redraw : PreferenceRedraw::Nothing;
  if (redraw == PreferenceRedraw::ViewAndIndicators) RenderView();
  if (redraw != PreferenceRedraw::Nothing) UpdateCopyBarIndicators();
}
