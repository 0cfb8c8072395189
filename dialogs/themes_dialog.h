// The Themes chooser without its window: the list it shows and what OK does.
#pragma once

#include <string>
#include <vector>

#include "view/themes.h"

constexpr const char* DEFAULT_THEME_ITEM = "Kantiva 3 (default)";
constexpr int NO_THEME_SELECTED = -1;

struct ThemesList {
  std::vector<std::string> items;  // item 0 is the built-in skin
  std::vector<ThemeEntry> themes;  // behind items 1..n
};

// The built-in skin, then the user's themes and the installed ones; an
// installed theme's item says "(read-only)" after its name.
ThemesList OpenThemesList(const std::string& exe_folder = "");
// OK: item 0 is the built-in skin, another item its folder while it still is
// one (else the built-in skin), and no selection keeps the current theme.
// The new theme is applied at once, and its images that cannot be used are
// named in a message; false (nothing done) without a selection.
bool ConfirmThemeChoice(const ThemesList& list, int selected);

constexpr const char* THEMES_FOLDER_CAPTION = "Open Theme Folder";
// What the user reads when no file manager opened the themes folder: where
// the folder is, to open it some other way, and the reason the opener gave
// (its first line; none when it said nothing).
std::string ThemesFolderNotOpenedText(const std::string& folder, const std::string& reason);
// That message: the theme folder, then a line for each image, its file and why.
std::string UnusableImagesText(const std::string& theme,
                               const std::vector<UnusableThemeImage>& unusable);
