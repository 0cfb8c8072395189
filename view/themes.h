// Themes: folders of ".pbm" (BMP) files that replace built-in images by name,
// image by image; whatever a theme lacks comes from the built-in set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "view/bmp.h"
#include "view/button_images.h"
#include "view/pixel_buffer.h"

// The current theme's folder is TheView().CurrentThemePath (view/view_state.h).
constexpr size_t THEME_PATH_MAX = 260;
constexpr const char* THEME_FILE_EXTENSION = ".pbm";

// The folder holding the user's theme folders: "themes" beside the executable
// when KeepsFilesBesideProgram (base/paths.h), else $XDG_DATA_HOME/kantiva/themes
// (~/.local/share/kantiva/themes). exe_folder "" means the running program's.
std::string ThemesFolder(const std::string& exe_folder = "");
// A theme the Themes dialog offers: a folder of the user's themes folder, or
// one that came with the installed program (read_only: it lives under
// PREFIX/share/kantiva/themes, InstalledThemesFolder in base/paths.h).
struct ThemeEntry {
  std::string name;  // the folder's plain name, as listed
  std::string path;  // its full path, what CurrentThemePath becomes
  bool read_only;
};
// The user's themes, then the installed ones, each in the order the folder
// listing returns them; files and missing folders are left out.
std::vector<ThemeEntry> ListThemes(const std::string& exe_folder = "");
// Makes the themes folder if it is missing; true when it exists afterwards.
bool CreateThemesFolder(const std::string& exe_folder = "");
// The start-up check: a CurrentThemePath that is not an existing folder is emptied.
void DropMissingThemePath();
// The theme file of an image: CurrentThemePath + "/" + name + ".pbm".
std::string ThemeImagePath(const std::string& theme, const char* name);

// An image file of a theme that is there but cannot be used: the built-in
// image is shown in its place.
struct UnusableThemeImage {
  std::string file;  // its name in the theme folder, "NOTE.pbm"
  BmpProblem problem;
};
// Those of theme folder `theme`, in the order of the built-in images; a
// missing file is none of them.
std::vector<UnusableThemeImage> UnusableThemeImages(const std::string& theme);

// The image from the current theme, else the built-in one; false only when
// neither exists.
bool LoadThemedImage(const char* name, PixelBuffer& out);
// Replaces skin slot `slot` with image name.
void LoadSkinImage(const char* name, int slot);
// A button's image, scaled to width x height (empty when there is none).
PixelBuffer LoadButtonImage(const char* name, int32_t width, int32_t height);
// Reloads everything after CurrentThemePath changed: the four skins, the bars'
// buttons (ViewHost::ReloadButtonImages), the strips, and the picture.
void ApplyTheme();
// The four skins of the current theme, as at start-up.
void LoadSkinImages();
