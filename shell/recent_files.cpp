/*
 * Keeps the list of recent song files and mirrors it in the File menu. Loading, adding and
 * clearing change the array first and then call RefreshRecentMenu, which relabels every slot, so
 * the menu follows the array. SaveRecentFiles copies the list into the settings, and
 * LoadRecentFiles takes it from there.
 */
#include "shell/recent_files.h"

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "base/message_box.h"
#include "base/paths.h"
#include "shell/menus_ui.h"

RecentFiles& TheRecentFiles() {
  static RecentFiles files;
  return files;
}

bool IsEmptyRecentSlot(int slot) {
  const std::string& text = TheRecentFiles().recent_files[slot];
  // Only the first character is compared with the mark, so a longer text beginning with it counts
  // as empty too.
  return text.empty() || text[0] == RECENT_EMPTY_MARK[0];
}

std::string RecentMenuLabel(int slot, const std::string& text) {
  std::string label = "  &" + std::to_string((slot + 1) % 10) + " " + FileNamePart(text);
  if (slot == 0) label += "\tCtrl+Shift+Home";
  return label;
}

void SetRecentMenuItem(int slot, const std::string& text, bool greyed) {
  if (slot < 0 || slot >= RECENT_FILE_COUNT) return;
  TheMenus().SetMenuItemText(RecentFileItem(slot), RecentMenuLabel(slot, text));
  TheMenus().EnableMenuItem(RecentFileItem(slot), !greyed);
}

void RefreshRecentMenu() {
  for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
    if (IsEmptyRecentSlot(i))
      SetRecentMenuItem(i, CatalogueText(TEXT_NONE), true);
    else
      SetRecentMenuItem(i, TheRecentFiles().recent_files[i], false);
  }
}

void LoadRecentFiles(const Settings& settings) {
  TheRecentFiles().recent_files = settings.recent_files;
  RefreshRecentMenu();
}

void SaveRecentFiles(Settings& settings) { settings.recent_files = TheRecentFiles().recent_files; }

void AddRecentFile(const char* path) {
  // Starting at the last slot makes an unknown path push out the oldest. A path found in slot 3
  // moves slots 0 to 2 down by one and leaves those after 3 alone, so it is not listed twice.
  int found = RECENT_FILE_COUNT - 1;
  for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
    if (TheRecentFiles().recent_files[i] == path) {
      found = i;
      break;
    }
  }
  // Runs downwards so that each slot is read before it is overwritten.
  for (int i = found; i > 0; --i)
    TheRecentFiles().recent_files[i] = TheRecentFiles().recent_files[i - 1];
  TheRecentFiles().recent_files[0] = path;
  RefreshRecentMenu();
}

void ClearRecentFiles() {
  // Cancel is the default button: the question carries the "second button" flag.
  int answer = ShowMessage(nullptr, TEXT_CLEAR_RECENT_QUESTION, CAPTION_CLEAR_RECENT_FILES,
                           MSG_OKCANCEL | MSG_ICONQUESTION | MSG_DEFBUTTON2);
  if (answer != MSG_RESULT_OK) {
    ShowMessage(nullptr, TEXT_CANCELED, CAPTION_NOTICE, MSG_OK);
    return;
  }
  // This empties the list in memory; the settings take it over at the next SaveRecentFiles.
  TheRecentFiles().recent_files.fill(RECENT_EMPTY_MARK);
  RefreshRecentMenu();
  ShowMessage(nullptr, TEXT_RECENT_FILES_CLEARED, CAPTION_NOTICE, MSG_OK);
}
