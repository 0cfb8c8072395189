/*
 * Keeps the one installed DialogsUi that TheDialogs returns and SetDialogsUi swaps.
 */
#include "shell/dialogs_ui.h"

#include "base/installed_ui.h"

namespace {

InstalledUi<DialogsUi> installed;

}  // namespace

DialogsUi& TheDialogs() { return installed.Get(); }

DialogsUi* SetDialogsUi(DialogsUi* ui) { return installed.Install(ui); }
