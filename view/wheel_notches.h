// Wheel rotation in whole notches. A touchpad or a fine wheel splits a notch
// into many small events, so what is left below a notch is carried to the next
// event, for each axis on its own.
#pragma once

#include <vector>

// Rotation of one notch, in eighths of a degree.
constexpr int WHEEL_NOTCH = 120;

struct WheelScroll {
  int rotation;   // +WHEEL_NOTCH away from the user (or left), -WHEEL_NOTCH toward (or right)
  bool sideways;  // scrolls the steps rather than the keys
};

class WheelNotches {
 public:
  // One event: `across` is the sideways rotation (a tilted wheel, a sideways
  // swipe), `along` the ordinary wheel; `turned` is Shift, Ctrl or a held
  // button, which makes the ordinary wheel scroll sideways. A sideways
  // rotation scrolls sideways whatever the keys.
  std::vector<WheelScroll> Take(int across, int along, bool turned);

 private:
  int rest_across_ = 0;
  int rest_along_ = 0;
};

// Scrolls the view by every whole notch of one wheel event.
void ScrollByWheelEvent(WheelNotches& notches, int across, int along, bool turned);
