/*
 * Turns the flat command table into a tree of menu entries and searches it depth first, so a match
 * inside an earlier popup wins over a later top-level one.
 */
#include "shell/menu_bar.h"

#include "shell/command_table.h"

namespace {

MenuEntry EntryOf(const CommandRow& row) {
  MenuEntry entry;
  entry.text = row.text;
  entry.command = row.id;
  switch (row.place) {
    case MenuPlace::Separator: entry.kind = MenuEntryKind::Separator; break;
    case MenuPlace::Popup: entry.kind = MenuEntryKind::Popup; break;
    case MenuPlace::Greyed: entry.greyed = true; break;
    case MenuPlace::Label: entry.inactive = true; break;
    default: break;
  }
  return entry;
}

// The table lists the menus flat, each popup running to its end row.
std::vector<MenuEntry> BuildBar() {
  std::vector<MenuEntry> bar;
  // The last pointer is the list being filled. A parent gets no new entry while its popup is open,
  // so the pointer into it stays valid. Rows Popup A, B, PopupEnd, C give A holding B, then C.
  std::vector<std::vector<MenuEntry>*> open{&bar};
  for (const CommandRow& row : CommandTable()) {
    if (row.place == MenuPlace::None) continue;
    if (row.place == MenuPlace::PopupEnd) {
      open.pop_back();
      continue;
    }
    open.back()->push_back(EntryOf(row));
    if (row.place == MenuPlace::Popup) open.push_back(&open.back()->back().items);
  }
  return bar;
}

const MenuEntry* FindIn(const std::vector<MenuEntry>& entries, int command) {
  for (const MenuEntry& entry : entries) {
    // Greyed and inactive entries keep the kind Item and are found; popups and separators are not.
    if (entry.kind == MenuEntryKind::Item && entry.command == command) return &entry;
    if (const MenuEntry* found = FindIn(entry.items, command)) return found;
  }
  return nullptr;
}

}  // namespace

const std::vector<MenuEntry>& MainMenuBar() {
  static const std::vector<MenuEntry> bar = BuildBar();
  return bar;
}

const MenuEntry* FindMenuEntry(int command) { return FindIn(MainMenuBar(), command); }
