/*
 * Converts window rectangles between logical pixels and the device pixels they are saved in, and
 * fits restored ones onto a screen. SavedRect goes from logical to device. RestoredRect and
 * RestoredPosition go back: ScreenOf picks the screen, ToLogicalPixels converts by its ratio and
 * FittedInto moves the result into its available area. These three return their input unchanged
 * when no screen is known, which also keeps ScreenOf from calling front() on an empty list.
 */
#include "shell/window_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

int Scaled(int length, double ratio) { return static_cast<int>(std::lround(length * ratio)); }

int64_t Overlap(const ScreenRect& a, const ScreenRect& b) {
  int64_t width = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  int64_t height = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// Squared distance from a rectangle's centre to the nearest point of an area.
int64_t DistanceToCentre(const ScreenRect& rect, const ScreenRect& area) {
  int64_t x = rect.left + rect.width / 2;
  int64_t y = rect.top + rect.height / 2;
  int64_t dx = x - std::clamp<int64_t>(x, area.left, area.left + area.width);
  int64_t dy = y - std::clamp<int64_t>(y, area.top, area.top + area.height);
  return dx * dx + dy * dy;
}

// The screen `rect` overlaps most in the given unit, else the nearest one.
template <typename AreaOf>
const ScreenArea& ScreenOf(const ScreenRect& rect, const std::vector<ScreenArea>& screens,
                           AreaOf area_of) {
  // The first screen stands until another one overlaps more, so equal overlaps go to the earlier
  // screen.
  const ScreenArea* best = &screens.front();
  int64_t best_overlap = 0;
  for (const ScreenArea& screen : screens) {
    int64_t overlap = Overlap(rect, area_of(screen));
    if (overlap > best_overlap) best = &screen, best_overlap = overlap;
  }
  // With no overlap anywhere, a second pass compares distances from the centre of the rectangle.
  if (best_overlap > 0) return *best;
  for (const ScreenArea& screen : screens)
    if (DistanceToCentre(rect, area_of(screen)) < DistanceToCentre(rect, area_of(*best)))
      best = &screen;
  return *best;
}

ScreenRect FittedInto(ScreenRect rect, const ScreenRect& area) {
  // The size is cut before the position: a width still larger than the area would put the upper
  // limit for left below the lower one, which std::clamp does not allow.
  rect.width = std::clamp(rect.width, 1, std::max(area.width, 1));
  rect.height = std::clamp(rect.height, 1, std::max(area.height, 1));
  rect.left = std::clamp(rect.left, area.left, area.left + area.width - rect.width);
  rect.top = std::clamp(rect.top, area.top, area.top + area.height - rect.height);
  return rect;
}

}  // namespace

ScreenRect ToDevicePixels(const ScreenRect& logical, const ScreenArea& screen) {
  // Only the offset from the screen's corner is scaled; the corner is the same in both units. With
  // a corner at 1920 and ratio 1.5, logical 2020 becomes 1920 + 150 = 2070.
  const ScreenRect& origin = screen.geometry;
  return {origin.left + Scaled(logical.left - origin.left, screen.ratio),
          origin.top + Scaled(logical.top - origin.top, screen.ratio),
          Scaled(logical.width, screen.ratio), Scaled(logical.height, screen.ratio)};
}

ScreenRect ToLogicalPixels(const ScreenRect& device, const ScreenArea& screen) {
  // The same formula with the inverse ratio: 2070 goes back to 1920 + 150 / 1.5 = 2020.
  return ToDevicePixels(device, {screen.geometry, screen.available, 1.0 / screen.ratio});
}

ScreenRect RestoredRect(const ScreenRect& saved, const std::vector<ScreenArea>& screens,
                        const FrameMargins& frame, WindowSize least) {
  if (screens.empty()) return saved;
  // The saved rectangle is in device pixels, so the areas are converted before they are compared
  // with it.
  auto available_device = [](const ScreenArea& s) { return ToDevicePixels(s.available, s); };
  const ScreenArea& screen = ScreenOf(saved, screens, available_device);
  ScreenRect inner = ToLogicalPixels(saved, screen);
  // The least size is applied before the fitting, so a small screen can still cut the window below
  // it.
  inner.width = std::max(inner.width, least.width);
  inner.height = std::max(inner.height, least.height);
  int frame_width = frame.left + frame.right;
  int frame_height = frame.top + frame.bottom;
  // The frame is added for the fitting and taken off again afterwards: an inner width of 560 with
  // 16 of frame needs 576, and on a screen 500 wide it comes back as 484. Left and top stay those
  // of the outer rectangle.
  ScreenRect outer =
      FittedInto({inner.left, inner.top, inner.width + frame_width, inner.height + frame_height},
                 screen.available);
  return {outer.left, outer.top, std::max(outer.width - frame_width, 1),
          std::max(outer.height - frame_height, 1)};
}

WindowSize LeastSizeOnScreen(WindowSize least, const ScreenRect& available,
                             const FrameMargins& frame) {
  int room_width = std::max(available.width - frame.left - frame.right, 1);
  int room_height = std::max(available.height - frame.top - frame.bottom, 1);
  return {std::min(least.width, room_width), std::min(least.height, room_height)};
}

ScreenPoint RestoredPosition(const ScreenPoint& saved, int width, int height,
                             const std::vector<ScreenArea>& screens) {
  if (screens.empty()) return saved;
  auto geometry_device = [](const ScreenArea& s) { return ToDevicePixels(s.geometry, s); };
  // The size of 1 by 1 lets the saved corner count as an overlap; an empty rectangle would overlap
  // no screen.
  const ScreenArea& screen = ScreenOf({saved.left, saved.top, 1, 1}, screens, geometry_device);
  ScreenRect corner = ToLogicalPixels({saved.left, saved.top, 0, 0}, screen);
  ScreenRect placed = FittedInto({corner.left, corner.top, width, height}, screen.available);
  return {placed.left, placed.top};
}

ScreenRect SavedRect(const ScreenRect& logical, const std::vector<ScreenArea>& screens) {
  if (screens.empty()) return logical;
  auto geometry = [](const ScreenArea& s) { return s.geometry; };
  return ToDevicePixels(logical, ScreenOf(logical, screens, geometry));
}
