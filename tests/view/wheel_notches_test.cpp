/*
 * Checks how WheelNotches turns wheel movement on two axes into whole notches of 120 units and
 * carries the rest over. Scrolls writes the result as text, so one string comparison covers the
 * direction, number and order of the scrolls.
 */
#include "view/wheel_notches.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// The scrolls as text: "v-" one notch down, "h+" one notch left, ...
std::string Scrolls(const std::vector<WheelScroll>& scrolls) {
  std::string text;
  for (const WheelScroll& s : scrolls) {
    if (!text.empty()) text += ' ';
    text += s.sideways ? 'h' : 'v';
    text += s.rotation > 0 ? '+' : '-';
  }
  return text;
}

TEST(WheelNotches, EachAxisScrollsItsOwnWay) {
  struct Case {
    const char* why;
    int across, along;
    bool turned;
    const char* scrolls;
  } cases[] = {
      {"a notch toward the user scrolls down", 0, -120, false, "v-"},
      {"a sideways swipe scrolls sideways", -120, 0, false, "h-"},
      {"a sideways swipe with Shift still scrolls sideways", 120, 0, true, "h+"},
      {"Shift turns the ordinary wheel sideways", 0, -120, true, "h-"},
      {"a diagonal swipe scrolls both ways", 120, -120, false, "v- h+"},
      {"three notches in one event", 0, 360, false, "v+ v+ v+"},
      {"less than a notch does nothing yet", -60, 60, false, ""},
  };
  // A new WheelNotches for each case keeps the remainder of one row out of the next.
  for (const Case& c : cases)
    EXPECT_EQ(Scrolls(WheelNotches().Take(c.across, c.along, c.turned)), c.scrolls) << c.why;
}

TEST(WheelNotches, SmallStepsAddUpPerAxis) {
  WheelNotches notches;
  EXPECT_EQ(Scrolls(notches.Take(-40, 50, false)), "");
  EXPECT_EQ(Scrolls(notches.Take(-40, 50, false)), "");
  EXPECT_EQ(Scrolls(notches.Take(-40, 50, false)), "v+ h-");  // 150 along: 30 carried
  EXPECT_EQ(Scrolls(notches.Take(0, -30, false)), "");        // back to nothing carried
  // One unit short of a notch: a remainder of even -1 from the earlier calls would show up as a
  // scroll.
  EXPECT_EQ(Scrolls(notches.Take(0, -119, false)), "");
}

}  // namespace
