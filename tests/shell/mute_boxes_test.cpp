/*
 * Checks how clicks, solo and group toggles change the 16 mute boxes, and how those reach the
 * window and the song's flags. The boxes are program-wide state, so the fixture clears them before
 * each test. Expected results are sets of muted track numbers.
 */
#include "shell/mute_boxes.h"

#include <set>

#include <gtest/gtest.h>

#include "shell_test_support.h"

namespace {

std::set<int> Muted() {
  std::set<int> tracks;
  for (int t = 0; t < 16; ++t) {
    if (TheToolWindows().mute_box_ticked[t]) tracks.insert(t);
  }
  return tracks;
}

std::set<int> AllBut(int track) {
  std::set<int> tracks;
  for (int t = 0; t < 16; ++t) {
    if (t != track) tracks.insert(t);
  }
  return tracks;
}

class MuteBoxes : public ::testing::Test {
 protected:
  void SetUp() override { ClearMuteBoxes(); }
  RecordingUi ui;
};

TEST_F(MuteBoxes, SoloTwiceMutesTheOthersThenClearsEverything) {
  PressSolo(3);
  EXPECT_EQ(Muted(), AllBut(3));
  PressSolo(3);
  EXPECT_TRUE(Muted().empty());
}

// Solo is recognised by the full pattern of mutes, so a partial set such as 1 and 2 is replaced,
// not cleared.
TEST_F(MuteBoxes, SoloOverOtherMutesLeavesOnlyTheCurrentTrackAudible) {
  ClickMuteBox(1);
  ClickMuteBox(2);
  PressSolo(3);
  EXPECT_EQ(Muted(), AllBut(3));
}

TEST_F(MuteBoxes, SoloOfAMutedTrackUnmutesItAndMutesTheRest) {
  ClickMuteBox(3);
  PressSolo(3);
  EXPECT_EQ(Muted(), AllBut(3));
}

// Groups are tracks 0 to 7 and 8 to 15. One mute inside the group is enough to make the toggle
// clear it; 12 survives the melody toggle.
TEST_F(MuteBoxes, GroupToggleClearsAnyMuteElseMutesTheGroup) {
  ClickMuteBox(5);
  ClickMuteBox(12);
  ToggleMuteGroup(CMD_TOGGLE_MELODY_MUTES);
  EXPECT_EQ(Muted(), (std::set<int>{12}));
  ToggleMuteGroup(CMD_TOGGLE_MELODY_MUTES);
  EXPECT_EQ(Muted(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 12}));
  ToggleMuteGroup(CMD_TOGGLE_DRUM_MUTES);
  EXPECT_EQ(Muted(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  ToggleMuteGroup(CMD_TOGGLE_ALL_MUTES);
  EXPECT_TRUE(Muted().empty());
  ToggleMuteGroup(CMD_TOGGLE_ALL_MUTES);
  EXPECT_EQ(Muted().size(), 16u);
}

TEST_F(MuteBoxes, BoxesReachTheWindowAndTheSongFlags) {
  ClickMuteBox(9);
  EXPECT_TRUE(ui.mute_box[9]);
  uint8_t mute[16] = {};
  // A flag set beforehand shows that copying overwrites unticked tracks too.
  mute[0] = 1;
  CopyMuteBoxes(mute);
  EXPECT_EQ(mute[0], 0);
  EXPECT_EQ(mute[9], 1);
}

TEST_F(MuteBoxes, ControlIdsMapToTracksInTheirOddOrder) {
  EXPECT_EQ(TrackOfMuteBox(1009), 0);
  EXPECT_EQ(TrackOfMuteBox(1043), 1);
  EXPECT_EQ(TrackOfMuteBox(1013), 2);
  EXPECT_EQ(TrackOfMuteBox(1042), 15);
  EXPECT_EQ(TrackOfMuteBox(1014), -1);
}

}  // namespace
