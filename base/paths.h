// Where the program keeps its settings file and its themes folder.
#pragma once

#include <string>

// The running program's full path ("" when the system does not say).
std::string ExecutablePath();
// The folder holding it, without a trailing separator ("" when unknown).
std::string ExecutableFolder();
// The prefix of an installed program: the folder above exe_folder when
// exe_folder is called "bin" and PREFIX/share/kantiva exists; "" for a build
// tree or a portable folder.
std::string InstallPrefixOf(const std::string& exe_folder);
// The themes that come with an installed program, read-only:
// PREFIX/share/kantiva/themes, "" when the program is not installed.
// exe_folder "" means the running program's.
std::string InstalledThemesFolder(const std::string& exe_folder = "");
// The example songs: PREFIX/share/kantiva/examples for an installed program,
// else the folder "examples" beside the executable (the build tree links the
// repository's there); "" when neither exists. exe_folder "" means the
// running program's.
std::string ExamplesFolder(const std::string& exe_folder = "");
// Whether the settings file and the themes folder sit beside the executable:
// its folder is writable and it is not an installed program (the superuser
// can write PREFIX/bin, but nothing may be left there).
bool KeepsFilesBesideProgram(const std::string& exe_folder);
// The settings file that belongs to an executable: a trailing ".exe" in any
// letter case becomes ".ini", any other name gets ".ini" appended.
std::string IniPathForExecutable(const std::string& executable);
// The settings file of this run. KANTIVA_SETTINGS names it outright (tests and
// scripts); otherwise it sits beside the executable when KeepsFilesBesideProgram
// (a portable folder, the build tree), else in
// $XDG_CONFIG_HOME/kantiva/kantiva.ini (~/.config by default).
std::string SettingsFilePath();
// Where this user's recovery copies and kept versions live:
// $XDG_STATE_HOME/kantiva/recovery (~/.local/state by default).
std::string RecoveryFolderPath();
// Creates a folder and its missing parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);
bool IsExistingFolder(const std::string& path);
// The part of a path after its last separator ('/' or '\'), the whole path
// when it has none.
std::string FileNamePart(const std::string& path);
// At most `bytes` bytes of a file name, cut before a character's first byte
// so that no character is cut apart: the room a longer name made of it leaves.
std::string NameCutTo(const std::string& name, size_t bytes);
