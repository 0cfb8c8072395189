/*
 * Runs a copy toolbar press only while the transport is stopped; the indicators and the keyboard
 * focus are refreshed either way.
 */
#include "shell/copy_bar_commands.h"

#include "edit/copy_bar_buttons.h"
#include "shell/bars_ui.h"
#include "shell/copy_bar_text.h"
#include "shell/main_window_ui.h"
#include "sound/transport.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/view_state.h"

void OnCopyBarButton(int id) {
  if (!TheTransport().playing) {
    // The press receives the stored status line and returns two texts: one to store, one to show.
    const CopyBarText text =
        PressCopyBarButton(id, TheView().view_scroll.scroll_x, TheToolWindows().copy_bar_status);
    TheToolWindows().copy_bar_status = text.status;
    TheBars().SetCopyBarStatusText(text.shown);
    RenderView();
    TheMainWindow().RepaintNoteArea();
  }
  UpdateCopyBarIndicators();
  TheMainWindow().FocusMainWindow();
}
