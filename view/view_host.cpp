/*
 * Holds the installed ViewHost that the view code calls, and derives the repaint rectangles from
 * the client size at the moment of the call.
 */
#include "view/view_host.h"

#include "base/installed_ui.h"
#include "view/view_state.h"

namespace {

InstalledUi<ViewHost> installed;

}  // namespace

ViewHost* SetViewHost(ViewHost* host) { return installed.Install(host); }

ViewHost& TheViewHost() { return installed.Get(); }

PixelRect ClientArea() { return {0, 0, TheView().client_width, TheView().client_height}; }
PixelRect NoteAreaColumns() {
  return {KEY_AREA_WIDTH, 0, TheView().client_width, TheView().client_height};
}
