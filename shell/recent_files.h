// The ten most recently used song files, most recent first, mirrored by ten
// items of the File menu.
#pragma once

#include <array>
#include <string>

#include "shell/command_ids.h"
#include "shell/settings.h"

constexpr const char* RECENT_EMPTY_MARK = "@";

struct RecentFiles {
  RecentFiles() { recent_files.fill(RECENT_EMPTY_MARK); }
  std::array<std::string, RECENT_FILE_COUNT> recent_files;  // every slot empty at start
};
RecentFiles& TheRecentFiles();

bool IsEmptyRecentSlot(int slot);
// "  &1 name" for slot 0 ... "  &0 name" for slot 9, slot 0 ending in the
// shortcut text; `text` is shown after its last separator.
std::string RecentMenuLabel(int slot, const std::string& text);

// Takes the slots from the settings read at start-up and labels the menu.
void LoadRecentFiles(const Settings& settings);
// Puts the slots, empty marks included, into the settings to be written.
void SaveRecentFiles(Settings& settings);
// Labels the item of the slot (RecentFileItem) from `text` and enables or greys it.
void SetRecentMenuItem(int slot, const std::string& text, bool greyed);
void RefreshRecentMenu();
// Moves `path` to the front (letter case counts), pushing the oldest out.
void AddRecentFile(const char* path);
// The Clear Recent Files command, with its question and notices.
void ClearRecentFiles();
