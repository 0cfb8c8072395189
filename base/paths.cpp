/*
 * Derives the program's folders from the executable's path, the environment and what exists on
 * disk. The executable's folder yields the install prefix, and that decides between shared folders
 * under the prefix and files beside the program, with the XDG folders as the settings' fallback.
 * Nothing is cached, so each call looks again.
 */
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

bool FolderIsWritable(const std::string& folder) {
  return !folder.empty() && access(folder.c_str(), W_OK) == 0;
}

// $XDG_<kind>_HOME, or its documented fallback below the home folder.
std::string XdgFolder(const char* variable, const char* fallback_below_home) {
  std::string base = EnvText(variable);
  // The XDG rules treat a relative path as invalid, so it counts as unset.
  if (base.empty() || base[0] != '/') base = EnvText("HOME") + "/" + fallback_below_home;
  return base + "/kantiva";
}

}  // namespace

std::string ExecutablePath() {
  std::error_code error;
  fs::path path = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string ExecutableFolder() {
  std::string exe = ExecutablePath();
  size_t slash = exe.find_last_of('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

std::string InstallPrefixOf(const std::string& exe_folder) {
  // The extra separator makes "PREFIX/bin/" and "PREFIX/bin" the same folder.
  const fs::path folder = fs::path(exe_folder + "/").lexically_normal().parent_path();
  // "/opt/k/bin" gives "/opt/k", provided "/opt/k/share/kantiva" exists. An empty exe_folder turns
  // into "/", which has no file name, and so ends here.
  if (folder.filename() != "bin") return "";
  const fs::path prefix = folder.parent_path();
  return IsExistingFolder((prefix / "share/kantiva").string()) ? prefix.string() : "";
}

std::string InstalledThemesFolder(const std::string& exe_folder) {
  const std::string prefix = InstallPrefixOf(exe_folder.empty() ? ExecutableFolder() : exe_folder);
  // The themes folder itself is not checked; only share/kantiva is known to exist.
  return prefix.empty() ? "" : prefix + "/share/kantiva/themes";
}

std::string ExamplesFolder(const std::string& exe_folder) {
  const std::string folder = exe_folder.empty() ? ExecutableFolder() : exe_folder;
  const std::string prefix = InstallPrefixOf(folder);
  const std::string examples =
      prefix.empty() ? folder + "/examples" : prefix + "/share/kantiva/examples";
  return IsExistingFolder(examples) ? examples : "";
}

bool KeepsFilesBesideProgram(const std::string& exe_folder) {
  return FolderIsWritable(exe_folder) && InstallPrefixOf(exe_folder).empty();
}

std::string IniPathForExecutable(const std::string& executable) {
  size_t n = executable.size();
  // The length test keeps n - 4 from wrapping round. Only the copied tail is lowered, so "App.EXE"
  // becomes "App.ini" with its own case kept.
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
  if (!exe.empty() && KeepsFilesBesideProgram(ExecutableFolder())) return IniPathForExecutable(exe);
  std::string folder = XdgFolder("XDG_CONFIG_HOME", ".config");
  // Only this fallback creates its folder; the path is returned even when that fails.
  MakeFolders(folder);
  return folder + "/kantiva.ini";
}

std::string RecoveryFolderPath() {
  return XdgFolder("XDG_STATE_HOME", ".local/state") + "/recovery";
}

bool MakeFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories returns false for a folder that already exists, so the outcome is judged by
  // looking.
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

std::string NameCutTo(const std::string& name, size_t bytes) {
  if (name.size() <= bytes) return name;
  // name[cut] is the first byte dropped. If it continues a character, the cut moves back to that
  // character's start: "café" has 5 bytes, and a limit of 4 gives "caf".
  size_t cut = bytes;
  // UTF-8 continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}
