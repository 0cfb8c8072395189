/*
 * Turns wheel events into whole-notch scrolls, carrying each axis's remainder in WheelNotches, so
 * one object must be kept across events.
 */
#include "view/wheel_notches.h"

#include "view/scrolling.h"

namespace {

void TakeNotches(int& rest, int rotation, bool sideways, std::vector<WheelScroll>& scrolls) {
  rest += rotation;
  // A rest of 70 plus 60 gives one notch and leaves 10; -250 gives two negative notches and leaves
  // -10.
  while (rest >= WHEEL_NOTCH || rest <= -WHEEL_NOTCH) {
    int notch = rest > 0 ? WHEEL_NOTCH : -WHEEL_NOTCH;
    scrolls.push_back({notch, sideways});
    rest -= notch;
  }
}

}  // namespace

std::vector<WheelScroll> WheelNotches::Take(int across, int along, bool turned) {
  std::vector<WheelScroll> scrolls;
  TakeNotches(rest_along_, along, turned, scrolls);
  TakeNotches(rest_across_, across, true, scrolls);
  return scrolls;
}

void ScrollByWheelEvent(WheelNotches& notches, int across, int along, bool turned) {
  for (const WheelScroll& scroll : notches.Take(across, along, turned))
    ScrollByWheel(scroll.rotation, scroll.sideways);
}
