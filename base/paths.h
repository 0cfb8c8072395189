// Where the program keeps its settings file and its themes folder.
#pragma once

#include <string>

// The running program's full path ("" when the system does not say).
std::string ExecutablePath();
// The settings file that belongs to an executable: a trailing ".exe" in any
// letter case becomes ".ini", any other name gets ".ini" appended.
std::string IniPathForExecutable(const std::string& executable);
// The settings file of this run. KANTIVA_SETTINGS names it outright (tests and
// scripts); otherwise it sits beside the executable when that folder is
// writable (a portable install, the build tree), else in
// $XDG_CONFIG_HOME/kantiva/kantiva.ini (~/.config by default).
std::string SettingsFilePath();
// Creates a folder and its missing parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);
bool IsExistingFolder(const std::string& path);
// The part of a path after its last separator ('/' or '\'), the whole path
// when it has none.
std::string FileNamePart(const std::string& path);
