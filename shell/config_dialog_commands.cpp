/*
 * Runs the two song dialogs behind the same guard, with the bars disabled for as long as each
 * dialog call lasts.
 */
#include "shell/config_dialog_commands.h"

#include "edit/edit_guard.h"
#include "shell/copy_bar_text.h"
#include "shell/shell_ui.h"
#include "view/renderer.h"

void OpenInstrumentsDialog() {
  // Leaves before the bars are touched, so each disable is matched by an enable.
  if (!SongEditsAllowed()) return;
  TheShellUi().EnableBars(false);
  TheShellUi().RunInstrumentsDialog();
  TheShellUi().EnableBars(true);
}

void OpenSongPropertiesDialog() {
  if (!SongEditsAllowed()) return;
  TheShellUi().EnableBars(false);
  const bool changed = TheShellUi().RunSongPropertiesDialog();
  if (changed) {
    RenderView();
    TheShellUi().RepaintNoteArea();
  }
  TheShellUi().EnableBars(true);
  // The grid may have moved under the selection.
  if (changed) ClearCopyBarStatus();
}
