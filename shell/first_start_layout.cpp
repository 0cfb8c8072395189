#include "shell/first_start_layout.h"

#include <algorithm>

namespace {

constexpr int GAP = 8;
// Two thirds of the screen: room for the roll, and room left for the bars.
constexpr int SHARE_NUMERATOR = 2;
constexpr int SHARE_DENOMINATOR = 3;

struct Row {
  std::vector<size_t> bars;
  int width = 0;
  int height = 0;
};

// Fills rows no wider than `limit` (a bar wider than that gets a row of its own).
std::vector<Row> RowsOf(const std::vector<WindowSize>& bars, int limit) {
  std::vector<Row> rows;
  for (size_t i = 0; i < bars.size(); ++i) {
    int added = rows.empty() || rows.back().bars.empty() ? bars[i].width
                                                         : rows.back().width + GAP + bars[i].width;
    if (rows.empty() || (added > limit && !rows.back().bars.empty())) {
      rows.emplace_back();
      added = bars[i].width;
    }
    Row& row = rows.back();
    row.bars.push_back(i);
    row.width = added;
    row.height = std::max(row.height, bars[i].height);
  }
  return rows;
}

int RowsHeight(const std::vector<Row>& rows) {
  int height = 0;
  for (const Row& row : rows) height += row.height + GAP;
  return height;
}

int Share(int length) { return length * SHARE_NUMERATOR / SHARE_DENOMINATOR; }

class Layout {
 public:
  Layout(const ScreenRect& available, WindowSize minimum, const FrameMargins& frame,
         const std::vector<WindowSize>& bars)
      : area_(available), bars_(bars) {
    places_.bars.resize(bars.size());
    frame_width_ = frame.left + frame.right;
    frame_height_ = frame.top + frame.bottom;
    width_ = std::clamp(Share(area_.width), minimum.width,
                        std::max(minimum.width, area_.width - frame_width_));
    height_ = std::clamp(Share(area_.height), minimum.height,
                         std::max(minimum.height, area_.height - frame_height_));
  }

  // Rows as wide as the window look tidiest; rows as wide as the screen need
  // less height.
  FirstStartPlaces Places() {
    std::vector<Row> under_window = RowsOf(bars_, std::max(width_ + frame_width_, Widest()));
    std::vector<Row> across_screen = RowsOf(bars_, area_.width);
    for (const std::vector<Row>* rows : {&under_window, &across_screen})
      if (FitsBelow(height_, RowsHeight(*rows))) return Below(*rows, height_);
    if (FitsBeside()) return Beside();
    return AlongBottomEdge(across_screen);
  }

 private:
  int Widest() const {
    int widest = 0;
    for (const WindowSize& bar : bars_) widest = std::max(widest, bar.width);
    return widest;
  }
  bool FitsBelow(int height, int below) const {
    return height + frame_height_ + below <= area_.height && Widest() <= area_.width;
  }
  bool FitsBeside() const {
    int column_height = -GAP;
    for (const WindowSize& bar : bars_) column_height += bar.height + GAP;
    return width_ + frame_width_ + GAP + Widest() <= area_.width && column_height <= area_.height;
  }
  // The frame's top-left corner and the window's own size. A window whose
  // minimum is larger than the screen keeps its title bar on it.
  void PlaceMain(int frame_left, int frame_top, int height) {
    places_.main = {std::max(frame_left, area_.left), std::max(frame_top, area_.top), width_,
                    height};
  }
  int CentredLeft(int width) const { return area_.left + (area_.width - width) / 2; }
  int CentredTop(int height) const { return area_.top + (area_.height - height) / 2; }

  // Rows from `top` down, each starting under the main window's left edge,
  // pulled back left where it would leave the screen.
  void PlaceRows(const std::vector<Row>& rows, int top) {
    for (const Row& row : rows) {
      int left =
          std::max(area_.left, std::min(places_.main.left, area_.left + area_.width - row.width));
      for (size_t i : row.bars) {
        places_.bars[i] = {left, std::min(top, area_.top + area_.height - bars_[i].height)};
        left += bars_[i].width + GAP;
      }
      top += row.height + GAP;
    }
  }

  FirstStartPlaces Below(const std::vector<Row>& rows, int height) {
    int outer_height = height + frame_height_;
    int top = CentredTop(outer_height + RowsHeight(rows));
    PlaceMain(CentredLeft(width_ + frame_width_), top, height);
    PlaceRows(rows, top + outer_height + GAP);
    return places_;
  }

  FirstStartPlaces Beside() {
    int left = CentredLeft(width_ + frame_width_ + GAP + Widest());
    int top = CentredTop(height_ + frame_height_);
    PlaceMain(left, top, height_);
    int bar_left = left + width_ + frame_width_ + GAP;
    int bar_top = top;
    for (size_t i = 0; i < bars_.size(); ++i) {
      places_.bars[i] = {bar_left, std::min(bar_top, area_.top + area_.height - bars_[i].height)};
      bar_top += bars_[i].height + GAP;
    }
    return places_;
  }

  // A small screen: the bars cover the bottom of the window, not its middle.
  FirstStartPlaces AlongBottomEdge(const std::vector<Row>& rows) {
    int top = CentredTop(height_ + frame_height_);
    PlaceMain(CentredLeft(width_ + frame_width_), top, height_);
    int rows_top = top + height_ + frame_height_ - (RowsHeight(rows) - GAP);
    PlaceRows(rows, std::max(area_.top, rows_top));
    return places_;
  }

  ScreenRect area_;
  std::vector<WindowSize> bars_;
  FirstStartPlaces places_;
  int frame_width_ = 0;
  int frame_height_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace

FirstStartPlaces FirstStartLayout(const ScreenRect& available, WindowSize main_minimum,
                                  const FrameMargins& frame, const std::vector<WindowSize>& bars) {
  return Layout(available, main_minimum, frame, bars).Places();
}
