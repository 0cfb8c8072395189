/*
 * Drives the undo, redo, cancel and save commands and checks what the shell is told. The commands
 * act on the shared song from TheSong(), which reports to a host; the recording host keeps the
 * menu states, the modified mark and the displayed header values for the tests to read. An edit is
 * recorded before the song is changed, so that undo has the earlier state to go back to.
 */
#include <vector>

#include <gtest/gtest.h>

#include "model/song.h"
#include "model/undo.h"
#include "support/recording_host.h"
#include "support/song_fixture.h"

namespace {

// The commands work on the program's song, as the shell does: replaced by a
// new song before each test, with a host that records the shell's side.
class UndoCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    song.SetHost(&host);
    song.ClearHistory();
    song.Reset();
    // Wipes what the setup itself reported. The object is assigned in place, so the pointer the
    // song holds stays valid.
    host = RecordingHost{};
  }
  // The song outlives this fixture, so it must let go of the host before the host is destroyed.
  void TearDown() override { song.SetHost(nullptr); }

  // A user edit: one undo step, then a note at step x of track 0.
  void EditAt(int32_t x) {
    RecordEdit();
    PlaceRecord(song, 0, {.x = x});
  }

  Song& song = TheSong();
  RecordingHost host;
};

TEST_F(UndoCommandsTest, FirstEditEnablesUndoAndMarksTheSong) {
  EditAt(1);
  EXPECT_TRUE(host.undo_enabled);
  EXPECT_FALSE(host.redo_enabled);
  EXPECT_TRUE(host.modified);
  const int menu_updates = host.menu_updates;
  EditAt(2);  // nothing changes on the menu
  // Undo was already enabled and redo already gray, so the second edit must not trigger another
  // menu update.
  EXPECT_EQ(host.menu_updates, menu_updates);
  EXPECT_TRUE(host.modified);
}

TEST_F(UndoCommandsTest, UndoAndRedoOfOneEdit) {
  EditAt(1);
  UndoCommand();
  EXPECT_EQ(song.CountRecords(0), 0);
  EXPECT_FALSE(host.undo_enabled);
  EXPECT_TRUE(host.redo_enabled);
  RedoCommand();
  EXPECT_EQ(song.CountRecords(0), 1);
  EXPECT_TRUE(host.undo_enabled);
  EXPECT_FALSE(host.redo_enabled);
}

TEST_F(UndoCommandsTest, NewEditAfterUndoGraysRedo) {
  EditAt(1);
  UndoCommand();
  EditAt(2);
  EXPECT_TRUE(host.undo_enabled);
  EXPECT_FALSE(host.redo_enabled);
  RedoCommand();
  EXPECT_EQ(TrackSteps(song, 0), (std::vector<int32_t>{2}));
  EXPECT_FALSE(host.redo_enabled);
}

TEST_F(UndoCommandsTest, CommandsWithNothingToDoEnableNothing) {
  UndoCommand();
  EXPECT_FALSE(host.undo_enabled);
  EXPECT_FALSE(host.redo_enabled);
  RedoCommand();
  EXPECT_FALSE(host.undo_enabled);
  EXPECT_FALSE(host.redo_enabled);
}

TEST_F(UndoCommandsTest, CancelEditOfTheOnlyEditGraysBoth) {
  RecordEdit();
  CancelEdit();
  EXPECT_FALSE(host.undo_enabled);
  EXPECT_FALSE(host.redo_enabled);
  EXPECT_EQ(song.undo_index, 0);
  EXPECT_EQ(song.undo_top, 0);
}

TEST_F(UndoCommandsTest, CancelEditAfterOtherEditsKeepsUndo) {
  EditAt(1);
  EditAt(2);
  UndoCommand();
  // The undo left the index at 1 with redo possible. Recording discards the redo state, and
  // cancelling brings index and top back to 1 without reviving it.
  RecordEdit();
  CancelEdit();
  EXPECT_TRUE(host.undo_enabled);
  EXPECT_FALSE(host.redo_enabled);
  EXPECT_EQ(song.undo_index, 1);
  EXPECT_EQ(song.undo_top, 1);
}

TEST_F(UndoCommandsTest, UndoingEveryEditClearsTheModifiedMark) {
  for (int edits : {1, 5, 30}) {
    // Makes the song as it stands now the unmodified state for this round.
    song.ClearHistory();
    for (int k = 0; k < edits; ++k) EditAt(100 * edits + k);
    for (int k = 1; k < edits; ++k) {
      UndoCommand();
      EXPECT_TRUE(host.modified) << edits << " edits, undo " << k;
    }
    UndoCommand();
    EXPECT_FALSE(host.modified) << edits << " edits";
  }
}

TEST_F(UndoCommandsTest, WithMoreThanThirtyEditsTheMarkStays) {
  for (int k = 0; k < 31; ++k) EditAt(k);
  // Thirty undos use up the history and stop at the state after the first edit, one short of the
  // file's state, so the mark has to stay.
  for (int k = 0; k < 30; ++k) UndoCommand();
  EXPECT_FALSE(song.can_undo);
  EXPECT_TRUE(host.modified);
}

TEST_F(UndoCommandsTest, RedoAfterUndoingToTheFileStateMarksTheSongAgain) {
  EditAt(1);
  UndoCommand();
  ASSERT_FALSE(host.modified);
  RedoCommand();
  EXPECT_TRUE(host.modified);
}

TEST_F(UndoCommandsTest, AfterASaveTheSavedStateIsTheUnmodifiedOne) {
  EditAt(1);
  EditAt(2);
  RecordSave();
  UndoCommand();
  EXPECT_TRUE(host.modified);
  UndoCommand();
  EXPECT_TRUE(host.modified);  // the first state is no longer the file's
  RedoCommand();
  RedoCommand();
  EXPECT_FALSE(host.modified);

  // Once an edit replaces the undone states, no state is the file's any more.
  UndoCommand();
  // The save was made at the state with both edits. This edit takes that state's place in the
  // history, so neither undo nor redo can reach it again.
  EditAt(3);
  UndoCommand();
  RedoCommand();
  EXPECT_TRUE(host.modified);
}

TEST_F(UndoCommandsTest, UndoShowsTheRestoredHeader) {
  RecordEdit();
  SongInfo changed;
  song.GetInfo(changed);
  changed.wait = 90;
  changed.beats_per_measure = 3;
  changed.steps_per_beat = 8;
  song.SetInfo(changed, SET_WAIT | SET_GRID);
  // Clears the values shown by SetInfo, so the ones checked next can only come from the undo.
  host = RecordingHost{};
  UndoCommand();
  EXPECT_EQ(host.wait_shown, 128);
  EXPECT_EQ(host.grid_beats, 4);
  EXPECT_EQ(host.grid_steps, 4);
  EXPECT_EQ(host.scroll_x_max, 4 * 4 * 1024);
  EXPECT_GE(host.renders, 1);
  RedoCommand();
  EXPECT_EQ(host.wait_shown, 90);
  EXPECT_EQ(host.grid_beats, 3);
  EXPECT_EQ(host.grid_steps, 8);
  EXPECT_EQ(host.scroll_x_max, 3 * 8 * 1024);
}

}  // namespace

namespace {

// The mark after undo and redo is the song's to tell: redoing away from the
// saved state must set it again.
struct RestoreRecorder : SongHost {
  int edits = 0;
  std::vector<bool> restored_at_saved_state;
  void EditRecorded(const Song&) override { ++edits; }
  void SongRestored(const Song& song) override {
    // Asked during the callback, so the song must already have moved to the restored state when it
    // calls the host.
    restored_at_saved_state.push_back(song.AtSavedState());
  }
};

TEST(UndoCommandsAnnouncements, EditsAndRestoresTellWhetherTheSongIsSaved) {
  Song& song = TheSong();
  RestoreRecorder host;
  song.SetHost(&host);
  song.ClearHistory();
  song.Reset();
  RecordEdit();
  EXPECT_EQ(host.edits, 1);
  UndoCommand();
  RedoCommand();
  EXPECT_EQ(host.edits, 1);
  // Nothing was changed after RecordEdit, yet the redone state doesn't count as saved: the
  // position in the history decides, not the content.
  EXPECT_EQ(host.restored_at_saved_state, (std::vector<bool>{true, false}));
  song.SetHost(nullptr);
}

}  // namespace
