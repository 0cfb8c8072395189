/*
 * Checks how a dragged tool window follows the pointer and stays on the screens, using plain
 * rectangles and no real window. KeptOnScreens moves a rectangle back onto a screen.
 * ToolWindowDrag takes a Press with the pointer, the window and the screens, then motions, then a
 * Release, and answers with the window's new corner, or with nothing when no move is under way.
 * The corner is the one at the press plus the pointer's travel since then, kept on the screens.
 */
#include "shell/tool_window_drag.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

const ScreenRect SCREEN{0, 0, 1600, 1000};
// Begins at 1600, where SCREEN ends, and reaches 24 pixels lower.
const ScreenRect RIGHT_SCREEN{1600, 0, 1280, 1024};
// On SCREEN the bar's corner can go no further than 1600 - 743 = 857 and 1000 - 95 = 905, the
// limits that several expected values run into.
const ScreenRect COPY_BAR{532, 889, 743, 95};

std::optional<ScreenPoint> At(int left, int top) { return ScreenPoint{left, top}; }

// Two empty results are the same, and an empty one differs from any point; the fields are read
// once both are known to be there.
bool Same(const std::optional<ScreenPoint>& a, const std::optional<ScreenPoint>& b) {
  if (!a || !b) return !a && !b;
  return a->left == b->left && a->top == b->top;
}

// The screen is chosen by covered area: a window 400 wide at 1500 has 100 columns on SCREEN and
// 300 on RIGHT_SCREEN, so it goes to 1600. With no overlap the nearer screen takes it, at 1024 -
// 40 = 984. When the window is too large to fit, its top left corner wins over the far edges. An
// empty list of screens leaves it in place.
TEST(KeptOnScreens, AWindowComesBackWholeOntoTheScreenItIsMostOn) {
  struct Case {
    const char* why;
    ScreenRect window;
    std::vector<ScreenRect> areas;
    int left, top;
  } cases[] = {
      {"inside stays", COPY_BAR, {SCREEN}, 532, 889},
      {"below the bottom edge", {532, 1778, 743, 95}, {SCREEN}, 532, 905},
      {"past the top left corner", {-105, -20, 743, 95}, {SCREEN}, 0, 0},
      {"far off to the right", {9000, 400, 743, 95}, {SCREEN}, 857, 400},
      {"across two screens goes to the one it covers more",
       {1500, 100, 400, 40},
       {SCREEN, RIGHT_SCREEN},
       1600,
       100},
      {"whole on the second screen stays", {2000, 900, 400, 40}, {SCREEN, RIGHT_SCREEN}, 2000, 900},
      {"below both screens goes to the nearer",
       {2000, 1500, 400, 40},
       {SCREEN, RIGHT_SCREEN},
       2000,
       984},
      {"larger than the screen keeps its corner on it", {-50, -50, 2000, 1200}, {SCREEN}, 0, 0},
      {"no screen known", {-50, 3000, 10, 10}, {}, -50, 3000},
  };
  for (const Case& c : cases) {
    ScreenPoint kept = KeptOnScreens(c.window, c.areas);
    EXPECT_EQ(kept.left, c.left) << c.why;
    EXPECT_EQ(kept.top, c.top) << c.why;
  }
}

// Press on the bar's body, one motion, release: the bar ends where the button
// came up, and a motion after the release leaves it there.
TEST(ToolWindowDrag, AQuickDragEndsWhereTheButtonComesUp) {
  struct Case {
    int dx, dy;
    int left, top;  // where the bar ends
  } cases[] = {
      {0, 0, 532, 889},   {1, 0, 533, 889},    {3, -3, 535, 886},  {5, 0, 537, 889},
      {20, 20, 552, 905}, {-358, 0, 174, 889}, {0, 400, 532, 905},  // kept on the screen
  };
  // Three pixels right of and below the bar's corner, so a corner that jumped to the pointer would
  // be off by 3.
  const ScreenPoint grip{535, 892};
  for (const Case& c : cases) {
    // With a motion before the release, and with the release alone carrying
    // the pointer's last place.
    for (bool motion_first : {true, false}) {
      ToolWindowDrag drag;
      drag.Press(grip, COPY_BAR, {SCREEN});
      const ScreenPoint end{grip.left + c.dx, grip.top + c.dy};
      if (motion_first) {
        EXPECT_TRUE(Same(drag.Move(end, true), At(c.left, c.top))) << c.dx << "," << c.dy;
      }
      EXPECT_TRUE(Same(drag.Release(end), At(c.left, c.top))) << c.dx << "," << c.dy;
      EXPECT_FALSE(drag.Moving());
      // After the release, neither a held nor a free button may bring the move back.
      for (bool held : {false, true})
        EXPECT_TRUE(Same(drag.Move({end.left + 60, end.top + 30}, held), std::nullopt));
    }
  }
}

// The first motion is 5 right of the grip, so 532 becomes 537. The motion with the button up ends
// the move and yields no place, though the pointer has moved far. A later motion with the button
// down does not revive it without a new Press, and the late Release finds nothing to finish.
TEST(ToolWindowDrag, AMotionWithoutTheButtonEndsAMoveWhoseReleaseWasLost) {
  ToolWindowDrag drag;
  drag.Press({535, 892}, COPY_BAR, {SCREEN});
  EXPECT_TRUE(Same(drag.Move({540, 892}, true), At(537, 889)));
  EXPECT_TRUE(Same(drag.Move({300, 500}, false), std::nullopt));
  EXPECT_FALSE(drag.Moving());
  EXPECT_TRUE(Same(drag.Move({200, 400}, true), std::nullopt));
  EXPECT_TRUE(Same(drag.Release({200, 400}), std::nullopt));
}

// Each step counts from the press, not from the step before. At -500 the bar would be at 532 -
// 1035 = -503 and is held at 0; at 300 it is at 532 - 235 = 297. Adding the pointer's 800 pixels
// of travel to the held 0 would give 800 instead.
TEST(ToolWindowDrag, TheBarFollowsEveryMotionFromWhereItWasAtThePress) {
  ToolWindowDrag drag;
  drag.Press({535, 892}, COPY_BAR, {SCREEN});
  struct Step {
    ScreenPoint pointer;
    int left, top;
  } steps[] = {
      {{545, 892}, 542, 889}, {{445, 850}, 442, 847}, {{177, 892}, 174, 889},
      {{-500, 892}, 0, 889},  // the edge holds it, and it comes back with the pointer
      {{300, 700}, 297, 697},
  };
  for (const Step& step : steps)
    EXPECT_TRUE(Same(drag.Move(step.pointer, true), At(step.left, step.top)))
        << step.pointer.left << "," << step.pointer.top;
  EXPECT_TRUE(Same(drag.Release({300, 700}), At(297, 697)));
}

TEST(ToolWindowDrag, AReleaseWithoutAMotionEndsWhereThePointerIs) {
  ToolWindowDrag drag;
  EXPECT_TRUE(Same(drag.Release({10, 10}), std::nullopt));  // no press, no move
  drag.Press({535, 892}, COPY_BAR, {SCREEN});
  // The release alone carries the travel of 5 and 3, so the bar ends there without a motion.
  EXPECT_TRUE(Same(drag.Release({540, 895}), At(537, 892)));
  EXPECT_FALSE(drag.Moving());
}

}  // namespace
