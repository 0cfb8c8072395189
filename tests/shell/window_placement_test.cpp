/*
 * Checks how window places are saved in device pixels and restored in logical ones. A ScreenArea
 * holds the whole screen, the part free for windows and the device pixels per logical pixel.
 * Restoring picks a screen, divides by its ratio and fits the result into the free part; saving
 * does the reverse. The least size is fitted in the same spirit, and ToolWindowPosition decides
 * which reported corners are worth keeping.
 */
#include "shell/window_placement.h"

#include <ostream>

#include <gtest/gtest.h>

// GoogleTest finds this through the namespace of ScreenRect, so it must stay outside the unnamed
// namespace below. A failure then reads like "100,80 1100x840" instead of raw bytes.
void PrintTo(const ScreenRect& r, std::ostream* out) {
  *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

// 1600 x 1000 device pixels at ratio 1 and at ratio 2 (800 x 500 logical).
const ScreenArea PLAIN{{0, 0, 1600, 1000}, {0, 0, 1600, 1000}, 1.0};
const ScreenArea DOUBLE{{0, 0, 800, 500}, {0, 0, 800, 500}, 2.0};
// A panel of 30 logical pixels along the top.
const ScreenArea PANEL{{0, 0, 1600, 1000}, {0, 30, 1600, 970}, 1.0};
// A second screen right of PLAIN: 1920 x 1080 device pixels at ratio 2.
const ScreenArea RIGHT_DOUBLE{{1600, 0, 960, 540}, {1600, 0, 960, 540}, 2.0};

// The ratio applies to the distance from the screen's own origin: 1700 on the second screen is
// 1600 + 100 / 2 = 1650. A window saved at 1500 across both comes out at 1600 - 50 = 1550 and is
// moved to 1600. The place is the frame's corner but the size is the inside: under the panel 1600
// - 2 = 1598 wide and 970 - 21 = 949 high remain. In the growing case 840 / 2 = 420 rises to 480,
// the frame makes it 491, and so the top is 500 - 491 = 9.
TEST(WindowPlacement, RestoredRectsLieInsideAScreen) {
  struct Case {
    const char* why;
    std::vector<ScreenArea> screens;
    ScreenRect saved;     // device pixels
    ScreenRect restored;  // logical pixels
    // Left empty where a case needs no frame or least size. The second margin is the one above the
    // window.
    FrameMargins frame = {};
    WindowSize least = {};
  } cases[] = {
      {"a fitting window stays", {PLAIN}, {100, 80, 1100, 840}, {100, 80, 1100, 840}},
      {"a 2x screen halves the saved device pixels",
       {DOUBLE},
       {100, 80, 1100, 840},
       {50, 40, 550, 420}},
      {"a window bigger than the screen is shrunk to it",
       {DOUBLE},
       {0, 0, 2200, 1680},
       {0, 0, 800, 500}},
      {"off every screen to the bottom right",
       {PLAIN},
       {5000, 3000, 200, 100},
       {1400, 900, 200, 100}},
      {"off every screen to the top left", {PLAIN}, {-900, -400, 200, 100}, {0, 0, 200, 100}},
      {"half over the right edge", {PLAIN}, {1500, 500, 200, 100}, {1400, 500, 200, 100}},
      {"the panel is kept free", {PANEL}, {0, 0, 560, 560}, {0, 30, 560, 560}},
      {"a window on the second screen takes its ratio",
       {PLAIN, RIGHT_DOUBLE},
       {1700, 100, 400, 200},
       {1650, 50, 200, 100}},
      {"a window across both goes where most of it is",
       {PLAIN, RIGHT_DOUBLE},
       {1500, 100, 400, 200},
       {1600, 50, 200, 100}},
      {"the frame must fit as well",
       {PANEL},
       {0, 0, 1600, 1000},
       {0, 30, 1598, 949},
       {1, 20, 1, 1}},
      {"no screen known: unchanged", {}, {-5, -5, 10, 10}, {-5, -5, 10, 10}},
      // The window system grows a window to its least size after it is
      // placed, so the growth comes first and the frame still ends on the screen.
      {"at 2x a window saved lower than its least height grows, then moves up",
       {DOUBLE},
       {250, 80, 1100, 840},
       {125, 9, 550, 480},
       {1, 10, 1, 1},
       {420, 480}},
      {"at 1x the same window is tall enough already",
       {PLAIN},
       {250, 80, 1100, 840},
       {250, 80, 1100, 840},
       {1, 10, 1, 1},
       {420, 480}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RestoredRect(c.saved, c.screens, c.frame, c.least), c.restored) << c.why;
}

// The frame is taken off the free area first: 500 - 24 - 1 = 475 high, and 400 - 2 = 398 wide on
// the narrow screen. A size that already fits is not raised to fill the room. An empty area would
// give negative sizes, so 1 is the floor.
TEST(WindowPlacement, TheLeastSizeLeavesRoomForTheFrameOnTheScreen) {
  const FrameMargins frame{1, 24, 1, 1};
  struct Case {
    const char* why;
    ScreenRect available;  // logical pixels
    WindowSize least, kept;
  } cases[] = {
      {"a 1x screen has room for 420 x 480", {0, 0, 1600, 1000}, {420, 480}, {420, 480}},
      {"a 2x screen of 800 x 500 leaves 475 under the title bar",
       {0, 0, 800, 500},
       {653, 480},
       {653, 475}},
      {"a narrow screen takes the width too", {0, 0, 400, 300}, {420, 480}, {398, 275}},
      {"an empty area still leaves a pixel", {0, 0, 0, 0}, {420, 480}, {1, 1}},
  };
  for (const Case& c : cases) {
    WindowSize kept = LeastSizeOnScreen(c.least, c.available, frame);
    EXPECT_EQ(kept.width, c.kept.width) << c.why;
    EXPECT_EQ(kept.height, c.kept.height) << c.why;
  }
}

TEST(WindowPlacement, SavedRectsAreDevicePixelsOfTheWindowsScreen) {
  const std::vector<ScreenArea> screens{PLAIN, RIGHT_DOUBLE};
  // At ratio 1 both kinds of pixel are the same.
  EXPECT_EQ(SavedRect({30, 40, 700, 500}, screens), (ScreenRect{30, 40, 700, 500}));
  // The reverse of restoring: 1600 + 50 * 2 = 1700, and the size doubles.
  EXPECT_EQ(SavedRect({1650, 50, 200, 100}, screens), (ScreenRect{1700, 100, 400, 200}));
  // What a 2x run saves, a 2x run restores unchanged.
  const ScreenRect window{40, 30, 550, 420};
  // Saved as {80, 60, 1100, 840}. If the two directions disagreed, the window would creep or
  // change size with each run.
  EXPECT_EQ(RestoredRect(SavedRect(window, {DOUBLE}), {DOUBLE}), window);
}

// Just the corner is saved, so the size is the window's present one, in logical pixels, and the
// screen is found from the corner. At 2x the corner {400, 950} becomes {200, 475}; a bar of 745 x
// 95 then has to move to 800 - 745 = 55 and 500 - 95 = 405.
TEST(WindowPlacement, ToolWindowsComeBackWholeOnTheScreenOfTheirCorner) {
  struct Case {
    const char* why;
    std::vector<ScreenArea> screens;
    ScreenPoint saved;  // device pixels
    int width, height;  // logical pixels, as the window is now
    int left, top;      // logical pixels
  } cases[] = {
      {"a fitting bar stays", {PLAIN}, {200, 300}, 495, 63, 200, 300},
      {"past the bottom right at 1x", {PLAIN}, {1300, 980}, 495, 63, 1105, 937},
      {"a 2x screen halves the corner", {DOUBLE}, {100, 200}, 395, 37, 50, 100},
      {"at 2x the logical size must fit", {DOUBLE}, {400, 950}, 745, 95, 55, 405},
      {"off every screen", {PLAIN}, {-4000, -4000}, 395, 37, 0, 0},
      {"the panel is kept free", {PANEL}, {10, 0}, 395, 37, 10, 30},
      {"a corner on the second screen takes its ratio",
       {PLAIN, RIGHT_DOUBLE},
       {1700, 100},
       300,
       40,
       1650,
       50},
  };
  for (const Case& c : cases) {
    ScreenPoint placed = RestoredPosition(c.saved, c.width, c.height, c.screens);
    EXPECT_EQ(placed.left, c.left) << c.why;
    EXPECT_EQ(placed.top, c.top) << c.why;
  }
}

// A placement counts at once, while a report counts when its flag says the window is on screen.
// Taking the early {0, 0} would lose the saved corner.
TEST(ToolWindowPosition, ReportsBeforeTheWindowIsOnScreenDoNotCount) {
  ToolWindowPosition position;
  position.Placed({200, 200});
  position.Reported({200, 200}, false);
  position.Reported({0, 0}, false);  // the frame's origin, before the manager moved it
  EXPECT_EQ(position.LastGood().left, 200);
  EXPECT_EQ(position.LastGood().top, 200);
  position.Reported({340, 410}, true);  // the user dragged it
  EXPECT_EQ(position.LastGood().left, 340);
  EXPECT_EQ(position.LastGood().top, 410);
  // A new placement also replaces a corner the user dragged to.
  position.Placed({10, 20});
  EXPECT_EQ(position.LastGood().left, 10);
  EXPECT_EQ(position.LastGood().top, 20);
}

}  // namespace
