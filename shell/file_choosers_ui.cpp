/*
 * Holds the one installed set of file choosers for the shell's commands.
 */
#include "shell/file_choosers_ui.h"

#include "base/installed_ui.h"

namespace {

InstalledUi<FileChoosersUi> installed;

}  // namespace

FileChoosersUi& TheFileChoosers() { return installed.Get(); }

FileChoosersUi* SetFileChoosersUi(FileChoosersUi* ui) { return installed.Install(ui); }
