/*
 * Writes the copy toolbar's texts to the bars. Only the status line is also stored, in the tool
 * window state.
 */
#include "shell/copy_bar_text.h"

#include "base/preferences.h"
#include "edit/selection.h"
#include "shell/bars_ui.h"

void SetCopyBarStatus(const std::string& text) {
  TheToolWindows().copy_bar_status = text;
  TheBars().SetCopyBarStatusText(TheToolWindows().copy_bar_status);
}

void ClearCopyBarStatus() {
  SetCopyBarStatus("");
  // Setting sel_track alone removes the selection; its other fields are not touched here.
  TheSelection().sel_track = NO_SELECTION;
}

void UpdateCopyBarIndicators() {
  TheBars().SetCopyBarIndicators(AlwaysCurrent ? "Current" : "", GridMode ? "Grid" : "",
                                 DragMode ? "Drag" : "");
}

void SetCopyBarHint(const std::string& text) { TheBars().SetCopyBarHint(text); }
