/*
 * Keeps the installed RollHost in one file-local object behind two functions.
 */
#include "roll/roll_host.h"

#include "base/installed_ui.h"

namespace {

InstalledUi<RollHost> installed;

}  // namespace

RollHost* SetRollHost(RollHost* host) { return installed.Install(host); }

RollHost& TheRollHost() { return installed.Get(); }
