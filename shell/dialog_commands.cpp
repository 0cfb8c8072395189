#include "shell/dialog_commands.h"

#include "shell/document.h"
#include "shell/shell_ui.h"

void OpenEditDialog(EditDialog dialog) {
  TheShellUi().EnablePlayerBar(false);
  TheShellUi().RunEditDialog(dialog);
  TheShellUi().EnablePlayerBar(true);
}

void OpenDefaultPanVolumeDialog() {
  EnableBars(false);
  TheShellUi().RunDefaultPanVolumeDialog(TheDocument().song_path);
  EnableBars(true);
}
