// The main window's menu bar as a tree, made from the command table's rows:
// every item's text, command number and state as the program ships it.
#pragma once

#include <vector>

enum class MenuEntryKind { Item, Separator, Popup };

struct MenuEntry {
  MenuEntryKind kind = MenuEntryKind::Item;
  const char* text = "";
  int command = 0;
  bool greyed = false;           // drawn dimmed until enabled
  bool inactive = false;         // a label that cannot be chosen
  std::vector<MenuEntry> items;  // a popup's entries
};

// The top-level entries in order (position 5 is the inert "|" item).
const std::vector<MenuEntry>& MainMenuBar();
// The entry with this command number (first match), or null.
const MenuEntry* FindMenuEntry(int command);
