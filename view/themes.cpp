/*
 * Finds theme folders and loads images from the current one, falling back to the built-in set
 * image by image. LoadThemedImage makes that choice for skins and buttons alike, reading
 * CurrentThemePath on each call, so a new path takes effect only once the images are loaded again,
 * as ApplyTheme does.
 */
#include "view/themes.h"

#include <cstdlib>
#include <filesystem>

#include "base/paths.h"
#include "model/song.h"
#include "view/bmp.h"
#include "view/builtin_images.h"
#include "view/renderer.h"
#include "view/skin_layout.h"
#include "view/view_host.h"
#include "view/view_state.h"

namespace {

// A relative or empty XDG_DATA_HOME is ignored in favour of the folder under HOME.
std::string UserDataThemes() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/kantiva/themes";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/share/kantiva/themes";
}

// Opening the folder with an error code turns a missing one into an empty listing instead of an
// exception. A symbolic link to a folder counts as a folder.
void AppendThemesOf(const std::string& folder, bool read_only, std::vector<ThemeEntry>& out) {
  if (folder.empty()) return;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_directory(error)) {
      out.push_back({entry.path().filename().string(), entry.path().string(), read_only});
    }
  }
}

}  // namespace

// Nothing is merged: a name found in both places is listed twice, told apart by path and
// read_only.
std::vector<ThemeEntry> ListThemes(const std::string& exe_folder) {
  std::vector<ThemeEntry> themes;
  AppendThemesOf(ThemesFolder(exe_folder), false, themes);
  AppendThemesOf(InstalledThemesFolder(exe_folder), true, themes);
  return themes;
}

std::string ThemesFolder(const std::string& exe_folder) {
  const std::string folder = exe_folder.empty() ? ExecutableFolder() : exe_folder;
  if (KeepsFilesBesideProgram(folder)) return folder + "/themes";
  return UserDataThemes();
}

bool CreateThemesFolder(const std::string& exe_folder) {
  return MakeFolders(ThemesFolder(exe_folder));
}

// With the path emptied, LoadThemedImage goes straight to the built-in images.
void DropMissingThemePath() {
  std::string& path = TheView().CurrentThemePath;
  if (!path.empty() && !IsExistingFolder(path)) path.clear();
}

std::string ThemeImagePath(const std::string& theme, const char* name) {
  return theme + "/" + name + THEME_FILE_EXTENSION;
}

std::vector<UnusableThemeImage> UnusableThemeImages(const std::string& theme) {
  std::vector<UnusableThemeImage> unusable;
  for (const BuiltinImage& image : BuiltinImages()) {
    PixelBuffer read;
    BmpProblem problem = BmpProblem::None;
    if (ReadBmpFile(ThemeImagePath(theme, image.name), read, &problem)) continue;
    // A missing file is normal, since a theme may replace just some of the images.
    if (problem != BmpProblem::Missing) {
      unusable.push_back({std::string(image.name) + THEME_FILE_EXTENSION, problem});
    }
  }
  return unusable;
}

bool LoadThemedImage(const char* name, PixelBuffer& out) {
  const std::string& theme = TheView().CurrentThemePath;
  if (!theme.empty() && ReadBmpFile(ThemeImagePath(theme, name), out)) {
    return true;
  }
  return LoadBuiltinImage(name, out);
}

// The slot is emptied first, so a failed load leaves it empty rather than showing the previous
// theme's image.
void LoadSkinImage(const char* name, int slot) {
  Renderer& renderer = TheRenderer();
  if (slot < 0 || slot >= SKIN_SLOT_COUNT) return;
  renderer.skin[slot] = PixelBuffer();
  LoadThemedImage(name, renderer.skin[slot]);
}

PixelBuffer LoadButtonImage(const char* name, int32_t width, int32_t height) {
  PixelBuffer image;
  if (!LoadThemedImage(name, image)) return image;
  if (image.width == width && image.height == height) return image;
  return ScaleNearest(image, width, height);
}

// The position of a name in SKIN_IMAGE_NAMES is its slot, so that order must match SKIN_MUSIC to
// SKIN_PAN (0 .. 3).
void LoadSkinImages() {
  for (int slot = 0; slot < 4; ++slot) LoadSkinImage(SKIN_IMAGE_NAMES[slot], slot);
}

// The skins come first because the strips are drawn from them, and the picture comes last because
// it uses both.
void ApplyTheme() {
  LoadSkinImages();
  TheViewHost().ReloadButtonImages();
  const SongInfo& info = TheSong().info;
  RebuildGridStrips(info.beats_per_measure, info.steps_per_beat);
  RefreshView(ClientArea());
}
