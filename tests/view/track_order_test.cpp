/*
 * Checks that touching a drum track moves it to the front of its order without disturbing the
 * melody tracks.
 */
#include "view/track_order.h"

#include <vector>

#include <gtest/gtest.h>

#include "view/view_state.h"

namespace {

TEST(TrackOrder, TheMostRecentTrackComesFirstAndIsDrawnLast) {
  const ViewState& view = TheView();
  ResetTrackOrder();
  // From 8 to 15 in order, the front becomes 9 8, then 12 9 8, 9 12 8 and 10 9 12 8.
  for (int t : {9, 12, 9, 10}) TouchTrack(t);
  EXPECT_EQ(std::vector<int>(view.drum_order, view.drum_order + 8),
            (std::vector<int>{10, 9, 12, 8, 11, 13, 14, 15}));
  std::vector<int> drawn;
  for (int depth = 0; depth < 8; ++depth) drawn.push_back(TrackAtDepth(depth, true));
  EXPECT_EQ(drawn, (std::vector<int>{15, 14, 13, 11, 8, 12, 9, 10}));
  EXPECT_EQ(std::vector<int>(view.melody_order, view.melody_order + 8),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
