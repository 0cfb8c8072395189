/*
 * Works out where a dragged tool window goes. Press stores the pointer, the window and the screen
 * areas; Move and Release add the pointer's whole travel since then to the stored rectangle and
 * pass it through KeptOnScreens. Nothing adds up between motions, so a window stopped at a screen
 * edge follows again at its old offset once the pointer comes back.
 */
#include "shell/tool_window_drag.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Both sides are tested before multiplying, since two negative ones would give a positive area.
// Rectangles that only touch give 0.
int64_t Overlap(const ScreenRect& a, const ScreenRect& b) {
  int64_t width = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  int64_t height = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// Squared gap between the edges; an axis on which the two overlap or touch adds 0.
int64_t Distance(const ScreenRect& window, const ScreenRect& area) {
  int64_t dx = std::max<int64_t>(
      {area.left - (window.left + window.width), 0, window.left - (area.left + area.width)});
  int64_t dy = std::max<int64_t>(
      {area.top - (window.top + window.height), 0, window.top - (area.top + area.height)});
  return dx * dx + dy * dy;
}

bool Inside(const ScreenRect& window, const ScreenRect& area) {
  return Overlap(window, area) == int64_t{window.width} * window.height;
}

// A window larger than the area keeps its top-left corner in it.
int Clamped(int start, int length, int area_start, int area_length) {
  // A start of 1900 with length 300 in an area from 0 to 1920 gives min(1900, 1620) = 1620.
  return std::max(area_start, std::min(start, area_start + area_length - length));
}

}  // namespace

ScreenPoint KeptOnScreens(const ScreenRect& window, const std::vector<ScreenRect>& areas) {
  if (areas.empty() || std::any_of(areas.begin(), areas.end(),
                                   [&](const ScreenRect& area) { return Inside(window, area); }))
    return {window.left, window.top};
  const ScreenRect* best = &areas.front();
  for (const ScreenRect& area : areas) {
    int64_t overlap = Overlap(window, area), best_overlap = Overlap(window, *best);
    // Distance decides only while neither area overlaps the window; on a tie the earlier area
    // stays.
    if (overlap > best_overlap ||
        (best_overlap == 0 && overlap == 0 && Distance(window, area) < Distance(window, *best)))
      best = &area;
  }
  return {Clamped(window.left, window.width, best->left, best->width),
          Clamped(window.top, window.height, best->top, best->height)};
}

void ToolWindowDrag::Press(ScreenPoint pointer, const ScreenRect& window,
                           std::vector<ScreenRect> areas) {
  start_ = Start{pointer, window};
  areas_ = std::move(areas);
}

std::optional<ScreenPoint> ToolWindowDrag::Move(ScreenPoint pointer, bool button_held) {
  if (!start_) return std::nullopt;
  if (!button_held) {
    start_.reset();
    return std::nullopt;
  }
  return Follow(pointer);
}

std::optional<ScreenPoint> ToolWindowDrag::Release(ScreenPoint pointer) {
  if (!start_) return std::nullopt;
  // Follow reads start_, so the reset has to come after it.
  ScreenPoint end = Follow(pointer);
  start_.reset();
  return end;
}

ScreenPoint ToolWindowDrag::Follow(ScreenPoint pointer) const {
  ScreenRect wanted = start_->window;
  wanted.left += pointer.left - start_->pointer.left;
  wanted.top += pointer.top - start_->pointer.top;
  return KeptOnScreens(wanted, areas_);
}
