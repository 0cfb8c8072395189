/*
 * Checks what selecting all, showing the selection status and clearing do to the shared selection
 * state. Each test acts through free functions, then reads the result back from TheSelection() and
 * from the fixture's host, which holds the status line and the invalidated rectangles.
 */
#include "edit/selection.h"

#include <gtest/gtest.h>

#include "view/selection_view.h"
#include "view_fixture.h"

namespace {

class SelectionTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    Resize(800, 600);
  }
};

TEST_F(SelectionTest, SelectAllTakesNineHundredNinetyNineMeasuresOfTheCurrentTrack) {
  song().current_track = 10;
  SelectAll();
  EXPECT_EQ(TheSelection().sel_start(), 0);
  // 999 measures of 16 steps each: 999 * 16 = 15984.
  EXPECT_EQ(TheSelection().sel_end(), 15984);
  EXPECT_EQ(TheSelection().sel_track, 10);
  EXPECT_EQ(TheSelection().sel_all_tracks, 0);
  EXPECT_EQ(host.status, "TrackE's from beginning to end");
  ASSERT_FALSE(host.invalidated.empty());
  EXPECT_EQ(host.invalidated.back().left, 64);
}

TEST_F(SelectionTest, StatusTexts) {
  struct Case {
    int32_t all_tracks, track;
    int whole;
    const char* text;
  } cases[] = {
      {1, 3, 1, "All tracks from beginning to end"},
      {1, 3, 0, "The selected range of all tracks"},
      {0, 3, 0, "Track4'sThe selected range"},
      {0, 8, 1, "TrackQ's from beginning to end"},
  };
  for (const Case& c : cases) {
    TheSelection().sel_all_tracks = c.all_tracks;
    TheSelection().sel_track = c.track;
    // Tracks below 8 show their index plus one (3 gives "Track4"), while 8 shows the letter Q.
    EXPECT_EQ(ShowSelectionStatus(c.whole), c.text);
    EXPECT_EQ(host.status, c.text);
  }
  // Another value leaves the line as it was.
  TheSelection().sel_all_tracks = 2;
  // The status still holds the text of the table's last case, so reordering the cases changes the
  // expectation below.
  EXPECT_EQ(ShowSelectionStatus(0), "");
  EXPECT_EQ(host.status, "TrackQ's from beginning to end");
}

TEST_F(SelectionTest, ClearSelectionForgetsTheDragAndTheStatus) {
  SelectAll();
  TheSelection().sel_anchor_x = 100;
  TheSelection().sel_anchor_step = 2;
  ClearSelection();
  EXPECT_EQ(TheSelection().sel_track, NO_SELECTION);
  EXPECT_EQ(TheSelection().sel_anchor_x, POINTER_NONE);
  EXPECT_EQ(TheSelection().sel_anchor_step, POINTER_NONE);
  EXPECT_EQ(host.status, "");
}

}  // namespace
