// The main window's commands, one row each: where the row stands in the menu
// bar, its menu text, its shortcut, its hint, what it does and whether it runs
// while the song plays. The menu bar, the shortcut table and the routing all
// read these rows.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "edit/edit_commands.h"

// A row's place in the menu bar. Popup rows open a menu that runs to its
// PopupEnd row; None is a command that only a shortcut sends.
enum class MenuPlace { None, Item, Greyed, Label, Separator, Popup, PopupEnd };

// Where a key sends its number from. A window key is a shortcut: the main
// window and the bars catch it, with exactly its modifiers, before any widget
// sees it. A roll key is the piano roll's own: it sends only when the roll has
// the keyboard and its playable keyboard did not take the key, whatever
// modifiers are held.
enum class KeyReach { Window, Roll };

struct Shortcut {
  int key = 0;  // 0 = no shortcut
  unsigned modifiers = 0;
  int sends = 0;  // the number the key sends; the row's own when 0
  KeyReach reach = KeyReach::Window;
};

struct CommandRow {
  int id = 0;
  MenuPlace place = MenuPlace::None;
  const char* text = "";
  Shortcut shortcut;
  int hint = 0;                             // catalogue text id, 0 = none
  std::function<std::string()> live_hint;   // a hint that changes (a file name)
  std::function<void()> run;                // empty: the number does nothing
  std::optional<TrackOperation> operation;  // the song edit of an Operations or Note Volume row
  std::optional<ResolutionChange> resolution;
  const std::atomic<int>* checks = nullptr;  // the preference flag the item's check mark shows
  bool while_playing = false;

  CommandRow Keys(int key, unsigned modifiers, int sends = 0) const;
  CommandRow Hint(int text_id) const;
  CommandRow LiveHint(std::function<std::string()> hint) const;
  CommandRow Run(std::function<void()> handler) const;
  CommandRow Operation(int amount, int which, int op) const;
  CommandRow Resolution(bool increase, int factor) const;
  CommandRow Checks(const std::atomic<int>& flag) const;
  CommandRow WhilePlaying() const;
};

// Every row, in menu order, the shortcut-only commands last.
const std::vector<CommandRow>& CommandTable();
// The command a menu item or a shortcut sends `number` for, or null.
const CommandRow* FindCommand(int number);
// The row of a menu item number only (shortcut numbers are not looked at).
const CommandRow* FindMenuCommand(int id);
// The menu item whose check mark shows `flag`, 0 for none.
int MenuItemChecking(const std::atomic<int>& flag);
