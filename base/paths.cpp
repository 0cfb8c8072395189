#include "base/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string EnvText(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string ExecutableFolder() {
  std::string exe = ExecutablePath();
  size_t slash = exe.find_last_of('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

bool FolderIsWritable(const std::string& folder) {
  return !folder.empty() && access(folder.c_str(), W_OK) == 0;
}

// $XDG_<kind>_HOME, or its documented fallback below the home folder.
std::string XdgFolder(const char* variable, const char* fallback_below_home) {
  std::string base = EnvText(variable);
  if (base.empty() || base[0] != '/') base = EnvText("HOME") + "/" + fallback_below_home;
  return base + "/kantiva";
}

}  // namespace

std::string ExecutablePath() {
  std::error_code error;
  fs::path path = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string IniPathForExecutable(const std::string& executable) {
  size_t n = executable.size();
  if (n >= 4) {
    std::string tail = executable.substr(n - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tail == ".exe") return executable.substr(0, n - 4) + ".ini";
  }
  return executable + ".ini";
}

std::string SettingsFilePath() {
  std::string forced = EnvText("KANTIVA_SETTINGS");
  if (!forced.empty()) return forced;
  std::string exe = ExecutablePath();
  if (!exe.empty() && FolderIsWritable(ExecutableFolder())) return IniPathForExecutable(exe);
  std::string folder = XdgFolder("XDG_CONFIG_HOME", ".config");
  MakeFolders(folder);
  return folder + "/kantiva.ini";
}

bool MakeFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return IsExistingFolder(path);
}

bool IsExistingFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

std::string FileNamePart(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}
