/*
 * Keeps the one installed window layer, with a do-nothing object in its place when none is set.
 */
#include "shell/shell_ui.h"

namespace {

ShellUi quiet_ui;
ShellUi* installed_ui = &quiet_ui;

}  // namespace

ShellUi& TheShellUi() { return *installed_ui; }

ShellUi* SetShellUi(ShellUi* ui) {
  // The do-nothing object is reported as null, which, passed back in, installs it again.
  ShellUi* previous = installed_ui == &quiet_ui ? nullptr : installed_ui;
  installed_ui = ui ? ui : &quiet_ui;
  return previous;
}
