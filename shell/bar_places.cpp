#include "shell/bar_places.h"

#include <algorithm>

namespace {

// Between the main window and the bars beside it, and between those bars.
constexpr int GAP = 8;
// Between the bars in the strip, where every pixel comes off the roll.
constexpr int STRIP_GAP = 2;
// The least the strip leaves of the roll: its pan, volume and selection bands
// and four key rows above them.
constexpr int BOTTOM_BANDS_HEIGHT = 160;
constexpr int KEY_ROW_HEIGHT = 12;
constexpr int LEAST_KEY_ROWS = 4;
constexpr int LEAST_ROLL_HEIGHT = BOTTOM_BANDS_HEIGHT + LEAST_KEY_ROWS * KEY_ROW_HEIGHT;

int Right(const ScreenRect& r) { return r.left + r.width; }
int Bottom(const ScreenRect& r) { return r.top + r.height; }

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && Right(inner) <= Right(outer) &&
         Bottom(inner) <= Bottom(outer);
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.left < Right(b) && b.left < Right(a) && a.top < Bottom(b) && b.top < Bottom(a);
}

ScreenRect At(ScreenPoint corner, const ScreenRect& size) {
  return {corner.left, corner.top, size.width, size.height};
}

struct Row {
  std::vector<size_t> bars;
  int width = 0;
  int height = 0;
};

// Rows no wider than `limit` (a wider bar gets a row of its own): the tallest
// bar first, each into the first row with room, so the rows are few and full.
std::vector<Row> RowsOf(const std::vector<ScreenRect>& bars, std::vector<size_t> which, int limit,
                        int gap) {
  std::stable_sort(which.begin(), which.end(),
                   [&](size_t a, size_t b) { return bars[a].height > bars[b].height; });
  std::vector<Row> rows;
  for (size_t i : which) {
    auto room = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
      return row.width + gap + bars[i].width <= limit;
    });
    if (room == rows.end()) {
      rows.push_back({{i}, bars[i].width, bars[i].height});
      continue;
    }
    room->bars.push_back(i);
    room->width += gap + bars[i].width;
    room->height = std::max(room->height, bars[i].height);
  }
  return rows;
}

int RowsWidth(const std::vector<Row>& rows) {
  int width = 0;
  for (const Row& row : rows) width = std::max(width, row.width);
  return width;
}

int RowsHeight(const std::vector<Row>& rows, int gap) {
  int height = 0;
  for (const Row& row : rows) height += row.height + gap;
  return rows.empty() ? 0 : height - gap;
}

// The rows from `top` down; `left_of` says where each row starts.
template <typename LeftOf>
void Lay(const std::vector<Row>& rows, const std::vector<ScreenRect>& bars, int top, int gap,
         LeftOf left_of, std::vector<ScreenPoint>& places) {
  for (const Row& row : rows) {
    int left = left_of(row);
    for (size_t i : row.bars) {
      places[i] = {left, top};
      left += bars[i].width + gap;
    }
    top += row.height + gap;
  }
}

enum class Side { Below, Right, Above, Left };

class Placer {
 public:
  explicit Placer(const BarPlaceRequest& request) : r_(request) {}

  BarPlaces Places() {
    BarPlaces places;
    std::vector<size_t> kept, moving, all;
    for (size_t i = 0; i < r_.bars.size(); ++i) {
      places.bars.push_back({r_.bars[i].left, r_.bars[i].top});
      all.push_back(i);
      bool stays = !r_.docked && OnAScreen(r_.bars[i]) && !Overlap(r_.bars[i], r_.roll);
      (stays ? kept : moving).push_back(i);
    }
    if (moving.empty()) return places;
    if (r_.docked) return InStrip(moving, places);
    // First only the bars in the way move; if they find no room among the
    // others, all of them are laid out afresh; if that finds none either,
    // the bars in the way go into the strip.
    for (const auto& [which, others] :
         {std::pair{moving, kept}, std::pair{all, std::vector<size_t>{}}})
      for (Side side : {Side::Below, Side::Right, Side::Above, Side::Left})
        if (Beside(side, which, others, places.bars)) return places;
    return InStrip(moving, places);
  }

 private:
  bool OnAScreen(const ScreenRect& bar) const {
    if (r_.areas.empty()) return Inside(bar, r_.area);
    return std::any_of(r_.areas.begin(), r_.areas.end(),
                       [&](const ScreenRect& area) { return Inside(bar, area); });
  }

  // Lays `which` out on one side of the main window, clear of the bars that
  // stay (`others`); false, with `places` unchanged, when they do not fit there.
  bool Beside(Side side, const std::vector<size_t>& which, const std::vector<size_t>& others,
              std::vector<ScreenPoint>& places) const {
    const ScreenRect& a = r_.area;
    const ScreenRect& f = r_.main_frame;
    const bool across = side == Side::Below || side == Side::Above;
    const int limit = across                ? a.width
                      : side == Side::Right ? Right(a) - (Right(f) + GAP)
                                            : f.left - GAP - a.left;
    if (limit <= 0) return false;
    std::vector<Row> rows = RowsOf(r_.bars, which, limit, GAP);
    const int height = RowsHeight(rows, GAP);
    if (RowsWidth(rows) > limit) return false;
    int top = side == Side::Below   ? Bottom(f) + GAP
              : side == Side::Above ? f.top - GAP - height
                                    : std::max(a.top, std::min(f.top, Bottom(a) - height));
    if (top < a.top || top + height > Bottom(a)) return false;
    auto left_of = [&](const Row& row) {
      if (side == Side::Right) return Right(f) + GAP;
      if (side == Side::Left) return f.left - GAP - row.width;
      return std::max(a.left, std::min(f.left, Right(a) - row.width));
    };
    std::vector<ScreenPoint> trial = places;
    Lay(rows, r_.bars, top, GAP, left_of, trial);
    for (size_t i : which)
      for (size_t k : others)
        if (Overlap(At(trial[i], r_.bars[i]), At(places[k], r_.bars[k]))) return false;
    places = trial;
    return true;
  }

  // `which` in rows at the bottom of the roll. A strip cut short by a low
  // window lets its top row reach into the roll rather than its bottom row
  // leave the window.
  BarPlaces InStrip(const std::vector<size_t>& which, BarPlaces places) const {
    places.in_strip = true;
    int widest = 0;
    for (size_t i : which) widest = std::max(widest, r_.bars[i].width);
    std::vector<Row> rows = RowsOf(r_.bars, which, std::max(r_.roll.width, widest), STRIP_GAP);
    const int height = RowsHeight(rows, STRIP_GAP);
    places.strip_height = std::clamp(height, 0, std::max(r_.roll.height - LEAST_ROLL_HEIGHT, 0));
    int top = Bottom(r_.roll) - height;
    if (!r_.docked) top = std::max(r_.area.top, std::min(top, Bottom(r_.area) - height));
    auto left_of = [&](const Row& row) {
      if (r_.docked) return r_.roll.left;
      // A floating bar wider than the main window stays on the screen.
      return std::max(r_.area.left, std::min(r_.roll.left, Right(r_.area) - row.width));
    };
    Lay(rows, r_.bars, top, STRIP_GAP, left_of, places.bars);
    return places;
  }

  const BarPlaceRequest& r_;
};

}  // namespace

BarPlaces PlaceBars(const BarPlaceRequest& request) { return Placer(request).Places(); }
