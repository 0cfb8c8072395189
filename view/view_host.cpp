#include "view/view_host.h"

#include "view/view_state.h"

namespace {

ViewHost silent_host;
ViewHost* current_host = &silent_host;

}  // namespace

ViewHost* SetViewHost(ViewHost* host) {
  ViewHost* previous = current_host == &silent_host ? nullptr : current_host;
  current_host = host ? host : &silent_host;
  return previous;
}

ViewHost& TheViewHost() { return *current_host; }

PixelRect ClientArea() { return {0, 0, TheView().client_width, TheView().client_height}; }
PixelRect NoteAreaColumns() {
  return {KEY_AREA_WIDTH, 0, TheView().client_width, TheView().client_height};
}
