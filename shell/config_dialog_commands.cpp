/*
 * Runs the two song configuration dialogs with all bars disabled around the modal call, and does
 * nothing at all unless SongEditsAllowed agrees.
 */
#include "shell/config_dialog_commands.h"

#include "edit/edit_guard.h"
#include "shell/bars_ui.h"
#include "shell/copy_bar_text.h"
#include "shell/dialogs_ui.h"
#include "shell/main_window_ui.h"
#include "view/renderer.h"

void OpenInstrumentsDialog() {
  if (!SongEditsAllowed()) return;
  TheBars().EnableBars(false);
  TheDialogs().RunInstrumentsDialog();
  TheBars().EnableBars(true);
}

void OpenSongPropertiesDialog() {
  if (!SongEditsAllowed()) return;
  TheBars().EnableBars(false);
  const bool changed = TheDialogs().RunSongPropertiesDialog();
  // A false result skips the redraw and leaves the selection and status line alone.
  if (changed) {
    RenderView();
    TheMainWindow().RepaintNoteArea();
  }
  TheBars().EnableBars(true);
  // The grid may have moved under the selection.
  if (changed) ClearCopyBarStatus();
}
