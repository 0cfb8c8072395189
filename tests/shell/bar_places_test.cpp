/*
 * Checks where PlaceBars puts the tool bars around the main window: outside it while there is
 * room, otherwise in a strip taken from the bottom of the roll. Each row of a table gives the
 * screens, the window's frame and the bars' present places; Check turns it into a request and
 * compares the answer with the exact numbers. It then tests rules that hold whatever the numbers
 * are, such as bars not covering each other and lying wholly on one screen. A last test covers a
 * bar that is wider than the window.
 */
#include "shell/bar_places.h"

#include <string>

#include <gtest/gtest.h>

#include "base/gcc_false_alarms.h"

namespace {

// The bars as the desktop program builds them (logical pixels, the same at
// 1x and 2x): player, track, copy.
const ScreenRect PLAYER{0, 0, 392, 37};
const ScreenRect TRACK{0, 0, 494, 64};
const ScreenRect COPY{0, 0, 743, 95};
// What the window manager draws around the main window, and its menu bar.
const FrameMargins FRAME{1, 21, 1, 1};
constexpr int MENU_BAR = 28;

const ScreenRect SCREEN{0, 0, 1600, 1000};
const ScreenRect DOUBLE_SCREEN{0, 0, 800, 500};  // 1600 x 1000 at 2x
const ScreenRect SECOND_SCREEN{1600, 0, 1920, 1080};
// A first start's main window on SCREEN, with its bars below it.
const ScreenRect FIRST_START{266, 60, 1068, 688};

// Only the width and height of `size` are used; its own position is ignored.
ScreenRect Bar(const ScreenRect& size, int left, int top) {
  return {left, top, size.width, size.height};
}

// The roll with its scroll bars: the main window below the menu bar.
ScreenRect RollOf(const ScreenRect& frame) {
  // For a window that fills SCREEN this gives left 1, top 21 + 28 = 49, width 1598 and height 950,
  // so the roll ends at 999.
  return {frame.left + FRAME.left, frame.top + FRAME.top + MENU_BAR,
          frame.width - FRAME.left - FRAME.right,
          frame.height - FRAME.top - FRAME.bottom - MENU_BAR};
}

// The comparisons are strict, so rectangles that merely touch do not overlap. The strip needs
// this: its topmost bar starts exactly where the shortened roll ends.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Shared edges count as inside, so a bar may lie right against the border of the screen.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

struct Expected {
  bool in_strip = false;
  // The height the roll gives up at its bottom, 0 while the bars lie outside. Bars in the strip
  // are 2 pixels apart: on the maximised window the copy bar's 95, the gap and the player's 37
  // make 134.
  int strip_height = 0;
  std::vector<ScreenPoint> bars;  // empty: only the rules below are checked
};

struct Case {
  const char* why;
  ScreenRect area;
  ScreenRect frame;
  std::vector<ScreenRect> bars;
  Expected expected;
  // Asks for the strip even where there is room outside. For FIRST_START the roll ends at 747 and
  // two rows take 95 + 2 + 64 = 161, so the strip begins at 586.
  bool docked = false;
  // Every screen there is; empty stands for `area` alone.
  std::vector<ScreenRect> areas = {};
  // False where the window is too low for all rows. A 300 pixel frame has a roll of 250, the three
  // rows want 200, and only 42 are given up, so the bars do cover part of the roll.
  bool roll_left_free = true;
};

void Check(const Case& c) {
  BarPlaceRequest request{c.area, c.areas, c.frame, RollOf(c.frame), c.bars, c.docked};
  BarPlaces places = PlaceBars(request);
  // The loops below index the answer by the request's bars, so a wrong count has to end this case
  // here. ASSERT leaves only this function, and the remaining rows of the table still run.
  ASSERT_EQ(places.bars.size(), c.bars.size()) << c.why;
  EXPECT_EQ(places.in_strip, c.expected.in_strip) << c.why;
  EXPECT_EQ(places.strip_height, c.expected.strip_height) << c.why;
  ScreenRect roll = RollOf(c.frame);
  // The bars are measured against what is left of the roll once the strip is taken off.
  roll.height -= places.strip_height;
  std::vector<ScreenRect> areas = c.areas.empty() ? std::vector<ScreenRect>{c.area} : c.areas;
  for (size_t i = 0; i < c.bars.size(); ++i) {
    std::string bar = std::string(c.why) + ", bar " + std::to_string(i);
    ScreenRect placed = Bar(c.bars[i], places.bars[i].left, places.bars[i].top);
    if (!c.expected.bars.empty()) {
      EXPECT_EQ(places.bars[i].left, c.expected.bars[i].left) << bar;
      EXPECT_EQ(places.bars[i].top, c.expected.bars[i].top) << bar;
    }
    if (c.roll_left_free) {
      EXPECT_FALSE(Overlap(placed, roll)) << bar;
    }
    bool on_a_screen = false;
    // One screen has to hold the whole bar; lying half on each of two is not enough.
    for (const ScreenRect& area : areas) on_a_screen = on_a_screen || Inside(placed, area);
    EXPECT_TRUE(on_a_screen) << bar;
    for (size_t j = 0; j < i; ++j) {
      ScreenRect other = Bar(c.bars[j], places.bars[j].left, places.bars[j].top);
      EXPECT_FALSE(Overlap(placed, other)) << bar << " and " << j;
    }
  }
}

GCC12_FALSE_UNINITIALIZED_WARNING_OFF
TEST(BarPlaces, BarsLeaveTheRollFreeAndStayOnAScreen) {
  // All gaps are 8 pixels: the window ends at 748 and the bars begin at 756, the player ends at
  // 658 and the track bar begins at 666, and the copy bar follows at 756 + 64 + 8 = 828.
  const std::vector<ScreenRect> below_first_start{Bar(PLAYER, 266, 756), Bar(TRACK, 666, 756),
                                                  Bar(COPY, 266, 828)};
  // clang-format off
  const Case cases[] = {
      {"bars below a restored window stay where they are", SCREEN, FIRST_START,
       below_first_start, {false, 0, {{266, 756}, {666, 756}, {266, 828}}}},
      // The roll ends at 999; the tallest bar first, two to a row where they fit.
      {"a maximised window leaves no room outside: the bars take a strip below the roll",
       SCREEN, SCREEN, below_first_start, {true, 134, {{1, 962}, {746, 865}, {1, 865}}}},
      {"maximised at 2x the strip takes three rows and leaves the roll 250 pixels",
       DOUBLE_SCREEN, DOUBLE_SCREEN, {Bar(PLAYER, 10, 300), Bar(TRACK, 20, 200), Bar(COPY, 0, 100)},
       {true, 200, {{1, 462}, {1, 396}, {1, 299}}}},
      {"a window made taller over its bars puts them in a column on its right", SCREEN,
       {20, 20, 800, 960}, {Bar(PLAYER, 20, 700), Bar(TRACK, 420, 700), Bar(COPY, 20, 780)},
       {false, 0, {{828, 195}, {828, 123}, {828, 20}}}},
      {"only the bar in the way moves; the two the user placed stay", SCREEN, FIRST_START,
       {Bar(PLAYER, 1000, 950), Bar(TRACK, 800, 400), Bar(COPY, 600, 850)},
       {false, 0, {{1000, 950}, {266, 756}, {600, 850}}}},
      {"with no room among the others, all of them are laid out again", SCREEN, FIRST_START,
       {Bar(PLAYER, 266, 756), Bar(TRACK, 800, 400), Bar(COPY, 266, 828)},
       {false, 0, {{266, 859}, {1017, 756}, {266, 756}}}},
      {"a bar on a second screen stays there while the others take the strip", SCREEN, SCREEN,
       {Bar(PLAYER, 100, 500), Bar(TRACK, 300, 600), Bar(COPY, 1700, 100)},
       {true, 64, {{497, 935}, {1, 935}, {1700, 100}}}, false, {SCREEN, SECOND_SCREEN}},
      {"bars left off every screen come back below the window", SCREEN, FIRST_START,
       {Bar(PLAYER, -2000, -2000), Bar(TRACK, 5000, 300), Bar(COPY, 100, -500)},
       {false, 0, {{266, 859}, {1017, 756}, {266, 756}}}},
      {"docked bars lie in the strip even where there is room outside", SCREEN, FIRST_START,
       below_first_start, {true, 161, {{763, 683}, {267, 683}, {267, 586}}}, true},
      {"docked with the copy toolbar hidden the strip is one row", SCREEN, SCREEN,
       {Bar(PLAYER, 0, 0), Bar(TRACK, 0, 0)}, {true, 64, {{497, 935}, {1, 935}}}, true},
      {"a window too low for the strip keeps the least of its roll", DOUBLE_SCREEN,
       {0, 200, 800, 300}, {Bar(PLAYER, 0, 300), Bar(TRACK, 0, 300), Bar(COPY, 0, 300)},
       {true, 42, {{1, 462}, {1, 396}, {1, 299}}}, false, {}, false},
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}
GCC12_FALSE_UNINITIALIZED_WARNING_ON

TEST(BarPlaces, ABarWiderThanANarrowWindowStaysOnTheScreen) {
  // At 2x a window at its least width is narrower than the copy toolbar.
  const ScreenRect frame{140, 0, 655, 500};
  BarPlaceRequest request{DOUBLE_SCREEN, {}, frame, RollOf(frame), {Bar(COPY, 140, 300)}, false};
  BarPlaces places = PlaceBars(request);
  ASSERT_TRUE(places.in_strip);
  // Starting at the roll's left edge, 141, the bar would end at 884. It is moved left until it
  // ends at the screen's edge, 800 - 743 = 57, although that is outside the window.
  EXPECT_EQ(places.bars[0].left, 800 - COPY.width);
}

}  // namespace
