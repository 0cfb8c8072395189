/*
 * Checks where the main window and the three bars are put on a first start, by pure arithmetic on
 * rectangles and without opening a window. FirstStartLayout gets the free screen area, the least
 * window size, the frame's margins and the bar sizes. It returns a rectangle for the window and
 * only a corner for a bar, so the helpers rebuild the full rectangles before the tests compare
 * them.
 */
#include "shell/first_start_layout.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// The three bars as the desktop program builds them: player, track, copy.
const std::vector<WindowSize> BARS{{395, 37}, {495, 63}, {745, 95}};
// Compared with the window's size without its frame; the margins come on top of it.
const WindowSize MINIMUM{700, 480};  // the whole menu bar fits
const FrameMargins TITLE_BAR{1, 24, 1, 1};

// Shared edges count as inside, so a window may fill the area exactly.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// The comparisons are strict, so rectangles that only touch do not overlap: one that ends at 100
// and one that starts at 100 are apart.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Sizes come from BARS by the same index, so the layout must keep the order of the bars.
ScreenRect BarRect(const FirstStartPlaces& places, size_t i) {
  return {places.bars[i].left, places.bars[i].top, BARS[i].width, BARS[i].height};
}

// The corner is already that of the frame, while width and height are those of the content, so
// only the size grows.
ScreenRect MainFrame(const ScreenRect& main, const FrameMargins& frame) {
  return {main.left, main.top, main.width + frame.left + frame.right,
          main.height + frame.top + frame.bottom};
}

TEST(FirstStartLayout, WindowsFitTheScreenAndTheBarsLeaveTheRollFree) {
  const struct {
    const char* why;
    ScreenRect available;
    // False demands that the bars do overlap the window; it does not merely allow it. They must
    // still be on the screen and clear of one another.
    bool bars_clear_of_main;
  } cases[] = {
      {"a small desktop", {0, 0, 1600, 1000}, true},
      {"a full HD screen with a panel", {0, 32, 1920, 1048}, true},
      {"a wide, low screen puts them beside", {0, 0, 2560, 600}, true},
      {"a low screen takes them in rows as wide as itself", {0, 0, 1280, 720}, true},
      {"a 2x laptop (logical pixels)", {0, 0, 1440, 900}, true},
      {"too small for anything but the bottom edge", {0, 0, 800, 600}, false},
      {"a second screen right of the first", {1600, 0, 1920, 1080}, true},
  };
  for (const auto& c : cases) {
    FirstStartPlaces places = FirstStartLayout(c.available, MINIMUM, TITLE_BAR, BARS);
    ScreenRect frame = MainFrame(places.main, TITLE_BAR);
    EXPECT_TRUE(Inside(frame, c.available)) << c.why;
    EXPECT_GE(places.main.width, MINIMUM.width) << c.why;
    EXPECT_GE(places.main.height, MINIMUM.height) << c.why;
    // Has to hold before the loop, which indexes places.bars by the number of BARS.
    ASSERT_EQ(places.bars.size(), BARS.size()) << c.why;
    for (size_t i = 0; i < BARS.size(); ++i) {
      std::string bar = std::string(c.why) + ", bar " + std::to_string(i);
      EXPECT_TRUE(Inside(BarRect(places, i), c.available)) << bar;
      EXPECT_EQ(Overlap(BarRect(places, i), frame), !c.bars_clear_of_main) << bar;
      for (size_t j = 0; j < i; ++j)
        EXPECT_FALSE(Overlap(BarRect(places, i), BarRect(places, j))) << bar << " and " << j;
    }
  }
}

TEST(FirstStartLayout, TheMainWindowTakesTwoThirdsCentred) {
  FirstStartPlaces places = FirstStartLayout({0, 0, 1600, 1000}, MINIMUM, TITLE_BAR, BARS);
  // Two thirds of 1600 is 1066.67 and of 1000 is 666.67; both are rounded down.
  EXPECT_EQ(places.main.width, 1066);
  EXPECT_EQ(places.main.height, 666);
  ScreenRect frame = MainFrame(places.main, TITLE_BAR);
  // The window is centred with its frame, not by its content alone.
  EXPECT_EQ(frame.left, (1600 - frame.width) / 2);
  // The bars start under the window's left edge.
  EXPECT_EQ(places.bars[0].left, frame.left);
  EXPECT_GT(places.bars[0].top, frame.top + frame.height);
}

TEST(FirstStartLayout, AScreenLowerThanTheMinimumKeepsTheTitleBarOnIt) {
  // 1600 x 1000 at 2x: 800 x 500 logical pixels, less than the window's least
  // height with its frame.
  FirstStartPlaces places = FirstStartLayout({0, 0, 800, 500}, {653, 480}, TITLE_BAR, BARS);
  // The top edge is held at 0 so that the title bar can be reached; nothing is asked of the bottom
  // edge here.
  EXPECT_EQ(places.main.top, 0);
  EXPECT_GE(places.main.left, 0);
  for (const ScreenPoint& bar : places.bars) EXPECT_GE(bar.top, 0);
}

TEST(FirstStartLayout, AMenuWiderThanTwoThirdsWidensTheWindow) {
  FirstStartPlaces places = FirstStartLayout({0, 0, 1000, 1000}, {900, 480}, {}, BARS);
  // Two thirds of 1000 would be 666, less than the least width of 900, so the minimum wins.
  // Without a frame that leaves (1000 - 900) / 2 = 50 on the left.
  EXPECT_EQ(places.main.width, 900);
  EXPECT_EQ(places.main.left, 50);
}

}  // namespace
