/*
 * Passes each request of the piano roll straight on to the shell's free functions or the main
 * window; the leading :: picks the free function, where the plain name would call the member
 * itself again.
 */
#include "shell/shell_roll_host.h"

#include "shell/copy_bar_text.h"
#include "shell/main_window_ui.h"
#include "shell/preference_setters.h"
#include "shell/track_select.h"

void ShellRollHost::SetCopyBarStatus(const std::string& text) { ::SetCopyBarStatus(text); }

void ShellRollHost::UpdateCopyBarIndicators() { ::UpdateCopyBarIndicators(); }

void ShellRollHost::SetPreference(std::atomic<int>& flag, int value) {
  ::SetPreference(flag, value);
}

void ShellRollHost::SelectTrack(int track) { ::SelectTrack(track); }

void ShellRollHost::StepTrack(int delta) { ::StepTrack(delta); }

bool ShellRollHost::PointerInView(ViewPointer& at) { return TheMainWindow().PointerInView(at); }
