#include "shell/shell_song_host.h"

#include <string>

#include "shell/document.h"
#include "shell/recent_files.h"
#include "shell/shell_ui.h"
#include "sound/sequencer.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/scrolling.h"

void ShellSongHost::SetScrollXMax(int32_t steps) { ::SetScrollXMax(steps); }

void ShellSongHost::SetScrollX(int32_t step) { ::SetScrollX(step); }

void ShellSongHost::RebuildGridStrips(int beats_per_measure, int steps_per_beat) {
  ::RebuildGridStrips(beats_per_measure, steps_per_beat);
}

void ShellSongHost::RenderView() { ::RenderView(); }

void ShellSongHost::InvalidateNoteArea() { TheShellUi().RepaintNoteArea(); }

void ShellSongHost::FocusMainWindow() { TheShellUi().FocusMainWindow(); }

void ShellSongHost::ShowWait(int wait) { TheShellUi().SetTrackBarWait(std::to_string(wait)); }

void ShellSongHost::ShowPlayPosition(int32_t step) {
  int32_t measure_steps = StepsPerMeasure();
  if (measure_steps <= 0) return;
  TheShellUi().SetPlayerPosition(std::to_string(step / measure_steps),
                                 std::to_string(step % measure_steps));
}

void ShellSongHost::SeekPlayPosition(int32_t step) { ::SeekPlayPosition(step); }

void ShellSongHost::AddRecentFile(const char* path) { ::AddRecentFile(path); }

void ShellSongHost::SetUndoMenuState(bool can_undo, bool can_redo) {
  TheShellUi().EnableMenuItem(40106, can_undo);
  TheShellUi().EnableMenuItem(40108, can_redo);
}

void ShellSongHost::MarkModified() { ::UpdateTitle(true); }

void ShellSongHost::SetModified(bool is_modified) { ::UpdateTitle(is_modified); }

void ShellSongHost::UpdateTitle() { ::UpdateTitle(modified); }
