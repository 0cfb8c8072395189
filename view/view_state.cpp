#include "view/view_state.h"

#include <algorithm>
#include <iterator>

void ViewState::ClearPressedKeys() {
  std::fill(std::begin(pressed_keys), std::end(pressed_keys), 0);
}

namespace {

// Built at compile time, so the renderer's many reads of it cost no check of
// whether it exists yet.
constinit ViewState view;

}  // namespace

ViewState& TheView() { return view; }
