#include "shell/copy_bar_commands.h"

#include "edit/copy_bar_buttons.h"
#include "edit/playing.h"
#include "shell/copy_bar_text.h"
#include "shell/shell_ui.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/view_state.h"

void OnCopyBarButton(int id) {
  if (!playing) {
    const CopyBarText text =
        PressCopyBarButton(id, TheView().view_scroll.scroll_x, copy_bar_status);
    copy_bar_status = text.status;
    TheShellUi().SetCopyBarStatusText(text.shown);
    RenderView();
    TheShellUi().RepaintNoteArea();
  }
  UpdateCopyBarIndicators();
  TheShellUi().FocusMainWindow();
}
