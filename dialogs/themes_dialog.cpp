/*
 * Builds the theme list and carries out the choice made in it. List positions tie the two
 * together: OpenThemesList puts the built-in skin in front, so item n belongs to themes[n - 1],
 * and ConfirmThemeChoice relies on that offset. An empty path stands for the built-in skin.
 */
#include "dialogs/themes_dialog.h"

#include "base/message_box.h"
#include "base/paths.h"
#include "view/view_state.h"

namespace {

constexpr const char* THEMES_CAPTION = "Themes";

}  // namespace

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
  // Without a line break find gives npos, and substr then keeps the whole reason.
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
  // Set before ApplyTheme, which is given no path of its own. It is empty for item 0 and for a
  // folder that is gone or whose path is too long.
  TheView().CurrentThemePath = chosen;
  ApplyTheme();
  if (!chosen.empty()) {
    const std::vector<UnusableThemeImage> unusable = UnusableThemeImages(chosen);
    if (!unusable.empty()) {
      ShowMessageText(nullptr, UnusableImagesText(chosen, unusable), THEMES_CAPTION,
                      MSG_OK | MSG_ICONWARNING);
    }
  }
  return true;
}

std::string UnusableImagesText(const std::string& theme,
                               const std::vector<UnusableThemeImage>& unusable) {
  std::string text = "These images in \"" + theme +
                     "\" cannot be used; the built-in ones are shown in their place:";
  for (const UnusableThemeImage& image : unusable) {
    text += "\n" + image.file + ": " + BmpProblemText(image.problem);
  }
  return text;
}
