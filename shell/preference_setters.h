// The one setter of the preference flags: -1 toggles, any other value is
// stored as it is; then the menu check mark follows and, as the preference
// table says, the view is re-rendered and the copy toolbar's indicators are
// rewritten.
#pragma once

#include <atomic>

void SetPreference(std::atomic<int>& flag, int value);
