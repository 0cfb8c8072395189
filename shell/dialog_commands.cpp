/*
 * Disables bars, runs a modal dialog and enables them again once it returns; edit dialogs hold
 * back only the player bar.
 */
#include "shell/dialog_commands.h"

#include "shell/bars_ui.h"
#include "shell/dialogs_ui.h"
#include "shell/document.h"

void OpenEditDialog(EditDialog dialog) {
  TheBars().EnablePlayerBar(false);
  TheDialogs().RunEditDialog(dialog);
  TheBars().EnablePlayerBar(true);
}

void OpenDefaultPanVolumeDialog() {
  EnableBars(false);
  TheDialogs().RunDefaultPanVolumeDialog(TheDocument().song_path);
  EnableBars(true);
}
