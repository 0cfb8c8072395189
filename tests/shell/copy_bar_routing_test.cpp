// The keys that stand for the copy toolbar's buttons reach the operations
// through the main window's commands, and the window shows what they leave.
#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "edit/copy_toolbar.h"
#include "edit/note_primitives.h"
#include "edit/selection.h"
#include "fresh_document.h"
#include "model/song.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/copy_bar_text.h"
#include "shell/document.h"
#include "shell/shell_song_host.h"
#include "shell_test_support.h"
#include "sound/transport.h"
#include "view/geometry.h"
#include "view/view_state.h"

namespace {

class CopyBarRouting : public ::testing::Test {
 protected:
  // The notes lie in measures 0 and 1, a measure being 16 steps, so a two-measure selection holds
  // both and a one-measure selection only the first.
  void SetUp() override {
    StartFreshDocument(host);
    ClearCopyBarStatus();
    PlaceNote(TheSong(), 0, 40);
    PlaceNote(TheSong(), 20, 43);
  }
  // The transport, the view and the song outlive the fixture, so what a test changed in them is
  // put back here, and the song lets go of the host before that member is destroyed.
  void TearDown() override {
    TheTransport().playing = false;
    TheView().view_scroll.scroll_x = 0;
    ClearCopyBarStatus();
    TheSong().SetHost(nullptr);
  }
  RecordingUi ui;
  ShellSongHost host;
};

TEST_F(CopyBarRouting, KeypadTwoThenEightDuplicatesTwoMeasures) {
  OnCommand(KeypadDigitKey(2, KEYPAD_PLAIN));  // keypad 2: "+2" on the current track
  EXPECT_EQ(ui.copy_bar_status_text, "Track 1 from measure 0-2");
  EXPECT_FALSE(TheDocument().modified) << "a selection is no edit";
  // The copies go to where the view starts: step 32 is measure 2.
  TheView().view_scroll.scroll_x = 32;
  OnCommand(CopyBarDuplicateKey(1));  // keypad 8: "x2"
  EXPECT_EQ(ui.copy_bar_status_text,
            "Track 1 from measure 0-2 Copied 2 times to measure 2-4 of track 1.");
  // The window shows the range with the outcome added to it, while the stored status keeps the
  // bare range.
  EXPECT_EQ(TheToolWindows().copy_bar_status, "Track 1 from measure 0-2");
  // The two notes and two copies of each: 2 + 2 * 2 = 6.
  EXPECT_EQ(TheSong().CountRecords(0), 6);
  EXPECT_TRUE(TheDocument().modified);
  EXPECT_TRUE(ui.menu_enabled[CMD_UNDO]);
  // Two commands were sent, and each has to repaint the notes and hand back the focus; more than
  // that is allowed.
  EXPECT_GE(ui.note_area_repaints, 2);
  EXPECT_GE(ui.focus_requests, 2);
}

TEST_F(CopyBarRouting, DeleteWithoutASelectionOnlySaysSo) {
  // Nothing has been selected since SetUp, so the key may only explain itself: both notes stay and
  // the document is not marked as changed.
  OnCommand(CMD_COPY_BAR_DELETE_KEY);
  EXPECT_EQ(ui.copy_bar_status_text, "You must specify a range.");
  EXPECT_EQ(TheSong().CountRecords(0), 2);
  EXPECT_FALSE(TheDocument().modified);
}

TEST_F(CopyBarRouting, BackspaceAndInsertShiftTheSong) {
  TheView().view_scroll.scroll_x = 10;
  OnCommand(CMD_COPY_BAR_INSERT_KEY);  // Insert: one step at the left edge
  // The note at step 0 is left of the edge at step 10 and stays first in the list; the one after
  // it moves from 20 to 21.
  EXPECT_EQ(TheSong().info.tracks[0].first->next->x, 21);
  OnCommand(CMD_COPY_BAR_DELETE_AND_CLOSE_KEY);  // Backspace: and closed again
  EXPECT_EQ(TheSong().info.tracks[0].first->next->x, 20);
}

TEST_F(CopyBarRouting, NothingWhilePlaying) {
  TheTransport().playing = true;
  for (int command :
       {KeypadDigitKey(2, KEYPAD_PLAIN), CopyBarDuplicateKey(1), CMD_COPY_BAR_DELETE_KEY,
        CMD_COPY_BAR_DELETE_AND_CLOSE_KEY, CMD_COPY_BAR_INSERT_KEY})
    OnCommand(command);
  TheTransport().playing = false;
  // The keypad key makes no undo step even when it works, so the selection has to be checked by
  // itself; the count and can_undo cover the editing keys.
  EXPECT_EQ(TheSelection().sel_track, NO_SELECTION);
  EXPECT_EQ(TheSong().CountRecords(0), 2);
  EXPECT_FALSE(TheSong().can_undo);
}

// Every key that stands for a button, by what the status line shows after it:
// the "+N" keys from nothing, the editing keys on a one-measure selection of
// every track with the view at measure 2.
TEST_F(CopyBarRouting, EachKeyPressesItsButton) {
  ViewState& view = TheView();
  struct Case {
    int command;
    // Editing keys need a range to work on. The "+N" keys start without one, so that their text
    // shows only what they selected themselves.
    bool selected_first;
    const char* shown;
  };
  // Digits 1 to 6 stand for 1, 2, 3, 4, 8 and 16 measures, so from 5 on the digit is not the
  // count. Plain digits take the current track and Ctrl takes all tracks.
  const Case cases[] = {
      {KeypadDigitKey(1, KEYPAD_PLAIN), false, "Track 1 from measure 0-1"},
      {KeypadDigitKey(2, KEYPAD_PLAIN), false, "Track 1 from measure 0-2"},
      {KeypadDigitKey(3, KEYPAD_PLAIN), false, "Track 1 from measure 0-3"},
      {KeypadDigitKey(4, KEYPAD_PLAIN), false, "Track 1 from measure 0-4"},
      {KeypadDigitKey(5, KEYPAD_PLAIN), false, "Track 1 from measure 0-8"},
      {KeypadDigitKey(6, KEYPAD_PLAIN), false, "Track 1 from measure 0-16"},
      {KeypadDigitKey(1, KEYPAD_CTRL), false, "All tracks from measure 0-1"},
      {KeypadDigitKey(2, KEYPAD_CTRL), false, "All tracks from measure 0-2"},
      {KeypadDigitKey(3, KEYPAD_CTRL), false, "All tracks from measure 0-3"},
      {KeypadDigitKey(4, KEYPAD_CTRL), false, "All tracks from measure 0-4"},
      {KeypadDigitKey(5, KEYPAD_CTRL), false, "All tracks from measure 0-8"},
      {KeypadDigitKey(6, KEYPAD_CTRL), false, "All tracks from measure 0-16"},
      {KeypadDigitKey(1, KEYPAD_SHIFT), false,
       ""},  // Shift and Ctrl+Shift with the digits: nothing
      {KeypadDigitKey(6, KEYPAD_CTRL_SHIFT), false, ""},
      {CopyBarDuplicateKey(0), true,
       "All tracks from measure 0-1 Copied 1 times in 2 measures-3 measures."},
      {CopyBarDuplicateKey(1), true,
       "All tracks from measure 0-1 Copied 2 times in 2 measures-3 measures."},
      {CopyBarDuplicateKey(2), true,
       "All tracks from measure 0-1 Copied 3 times in 2 measures-3 measures."},
      {CopyBarDuplicateKey(3), true,
       "All tracks from measure 0-1 Copied 4 times in 2 measures-3 measures."},
      {CMD_COPY_BAR_DELETE_KEY, true, "All tracks from measure 0-1 Deleted."},
      {CMD_COPY_BAR_DELETE_AND_CLOSE_KEY, true, "All tracks from measure 0-1 Deleted and filled."},
      {CMD_COPY_BAR_INSERT_KEY, true, "All tracks from measure 0-1 Shifted back."},
  };
  for (const Case& c : cases) {
    // The rows expecting an empty text rely on this: a key that does nothing would otherwise still
    // show the text of the row before.
    ClearCopyBarStatus();
    view.view_scroll.scroll_x = 0;
    // The selection starts at the left edge of the view, so it is made at scroll 0 to cover
    // measure 0-1. Only then does the view move to step 32, where the duplicates are to go.
    if (c.selected_first) OnCommand(KeypadDigitKey(1, KEYPAD_CTRL));
    view.view_scroll.scroll_x = c.selected_first ? 32 : 0;
    // The song is not refilled between rows, so copies, deletions and shifts add up. The check
    // therefore rests on the status text and not on the notes.
    OnCommand(c.command);
    EXPECT_EQ(ui.copy_bar_status_text, c.shown) << c.command;
  }
}

}  // namespace
