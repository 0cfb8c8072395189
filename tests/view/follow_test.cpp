/*
 * Drives FollowPlayPosition with chosen steps and clock values, and checks when it reports a move
 * and where the left edge lands. The clock is an argument, so no test waits for real time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/preferences.h"
#include "view/geometry.h"
#include "view/scrolling.h"
#include "view_fixture.h"

namespace {

class FollowTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    Resize(800, 600);
    SmoothScroll = 0;
  }
  // Plays steps first .. last, 100 ms apart, and lists the left edges the view took.
  std::vector<int32_t> Play(int32_t first, int32_t last) {
    std::vector<int32_t> edges;
    uint32_t now = 1000;
    for (int32_t p = first; p <= last; ++p, now += 100) {
      if (FollowPlayPosition(p, now)) edges.push_back(view_scroll.scroll_x);
    }
    return edges;
  }
};

TEST_F(FollowTest, WithoutSmoothScrollTheViewJumpsByMeasures) {
  song().info.loop_end = 64;
  EXPECT_EQ(Play(0, 63), (std::vector<int32_t>{0, 16, 32, 48}));
}

TEST_F(FollowTest, NoJumpAtTheMeasureJustBeforeTheLoopEnd) {
  // Step 48 starts a measure, but 48 + 1 is already the loop end, so the view stays.
  song().info.loop_end = 49;
  EXPECT_EQ(Play(40, 48), (std::vector<int32_t>{}));
}

TEST_F(FollowTest, TheLoopEndShowsAsTheLoopStart) {
  song().info.loop_start = 8;
  song().info.loop_end = 32;
  EXPECT_TRUE(FollowPlayPosition(32, 5000));
  EXPECT_EQ(view_scroll.scroll_x, 8);
}

TEST_F(FollowTest, SmoothScrollFollowsEveryStepButAtMostEvery8Ms) {
  SmoothScroll = 1;
  EXPECT_TRUE(FollowPlayPosition(5, 1000));
  EXPECT_FALSE(FollowPlayPosition(6, 1007));
  EXPECT_EQ(view_scroll.scroll_x, 5);
  // Counted from the accepted call at 1000: 1008 - 1000 = 8. The refused call at 1007 does not
  // restart the wait.
  EXPECT_TRUE(FollowPlayPosition(7, 1008));
  EXPECT_EQ(view_scroll.scroll_x, 7);
  // The millisecond clock wraps; the difference is taken unsigned.
  EXPECT_TRUE(FollowPlayPosition(8, 1008 + 0x7fffffffu));
  // 20 - 2147484655 is 2147482661 in 32 unsigned bits, far more than 8.
  EXPECT_TRUE(FollowPlayPosition(9, 20));
}

}  // namespace
