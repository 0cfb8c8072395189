#include "dialogs/themes_dialog.h"

#include "base/paths.h"

ThemesList OpenThemesList(const std::string& exe_folder) {
  ThemesList list;
  list.items.push_back(DEFAULT_THEME_ITEM);
  list.themes = ListThemes(exe_folder);
  for (const ThemeEntry& theme : list.themes) {
    list.items.push_back(theme.read_only ? theme.name + " (read-only)" : theme.name);
  }
  return list;
}

std::string ThemesFolderNotOpenedText(const std::string& folder, const std::string& reason) {
  std::string text = "No file manager could open the themes folder. It is:\n\n" + folder;
  const std::string first_line = reason.substr(0, reason.find('\n'));
  if (!first_line.empty()) text += "\n\n(" + first_line + ")";
  return text;
}

bool ConfirmThemeChoice(const ThemesList& list, int selected) {
  if (selected < 0 || selected >= int(list.items.size())) return false;
  std::string chosen;
  if (selected > 0) {
    const std::string& folder = list.themes[size_t(selected - 1)].path;
    // A folder removed while the dialog was open leaves the built-in skin.
    if (IsExistingFolder(folder) && folder.size() <= THEME_PATH_MAX) chosen = folder;
  }
  CurrentThemePath = chosen;
  ApplyTheme();
  return true;
}
