#include "view/view_state.h"

#include <algorithm>
#include <iterator>

void ViewState::ClearPressedKeys() { std::fill(std::begin(pressed_keys), std::end(pressed_keys), 0); }

ViewState& TheView() {
  static ViewState view;
  return view;
}
