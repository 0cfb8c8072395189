#include "view/themes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "model/song.h"
#include "view/bmp.h"
#include "view/builtin_images.h"
#include "view/renderer.h"
#include "view/skin_layout.h"
#include "view/view_host.h"

std::string CurrentThemePath;

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string RunningProgramFolder() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  std::string path(buffer, size_t(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string UserDataThemes() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/kantiva/themes";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/share/kantiva/themes";
}

bool MakeFolderChain(const std::string& path) {
  if (IsFolder(path)) return true;
  for (size_t at = 1; at != std::string::npos; at = path.find('/', at + 1)) {
    const std::string part = path.substr(0, at);
    if (!part.empty() && !IsFolder(part) && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
      return false;
    }
  }
  return mkdir(path.c_str(), 0777) == 0 || IsFolder(path);
}

}  // namespace

std::string ThemesFolder(const std::string& exe_folder) {
  const std::string folder = exe_folder.empty() ? RunningProgramFolder() : exe_folder;
  if (!folder.empty() && access(folder.c_str(), W_OK) == 0) return folder + "/themes";
  return UserDataThemes();
}

bool CreateThemesFolder(const std::string& exe_folder) {
  return MakeFolderChain(ThemesFolder(exe_folder));
}

void DropMissingThemePath() {
  if (!CurrentThemePath.empty() && !IsFolder(CurrentThemePath)) CurrentThemePath.clear();
}

std::string ThemeImagePath(const std::string& theme, const char* name) {
  return theme + "/" + name + THEME_FILE_EXTENSION;
}

bool LoadThemedImage(const char* name, PixelBuffer& out) {
  if (!CurrentThemePath.empty() && ReadBmpFile(ThemeImagePath(CurrentThemePath, name), out)) {
    return true;
  }
  return LoadBuiltinImage(name, out);
}

void LoadSkinImage(const char* name, int slot) {
  if (slot < 0 || slot >= SKIN_SLOT_COUNT) return;
  skin[slot] = PixelBuffer();
  LoadThemedImage(name, skin[slot]);
}

PixelBuffer LoadButtonImage(const char* name, int32_t width, int32_t height) {
  PixelBuffer image;
  if (!LoadThemedImage(name, image)) return image;
  if (image.width == width && image.height == height) return image;
  return ScaleNearest(image, width, height);
}

void LoadSkinImages() {
  for (int slot = 0; slot < 4; ++slot) LoadSkinImage(SKIN_IMAGE_NAMES[slot], slot);
}

void ApplyTheme() {
  LoadSkinImages();
  TheViewHost().ReloadButtonImages();
  const SongInfo& info = TheSong().info;
  RebuildGridStrips(info.beats_per_measure, info.steps_per_beat);
  RefreshView(ClientArea());
}
