// Shows a folder in the desktop's file manager through xdg-open, started
// without a shell, and says so when that fails: the only sign of failure is
// xdg-open's exit status, which a fire-and-forget start never sees.
#pragma once

#include <functional>
#include <string>

// Returns at once; `failed` runs later on the window thread with the reason
// (xdg-open's message, or why it could not run). A file manager that keeps
// xdg-open waiting is no failure.
void OpenFolderInFileManager(const std::string& folder,
                             std::function<void(const std::string& reason)> failed);
