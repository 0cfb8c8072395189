/*
 * Keeps the installed tool bars and gives the shell access to them.
 */
#include "shell/bars_ui.h"

#include "base/installed_ui.h"

namespace {

InstalledUi<BarsUi> installed;

}  // namespace

BarsUi& TheBars() { return installed.Get(); }

BarsUi* SetBarsUi(BarsUi* ui) { return installed.Install(ui); }
