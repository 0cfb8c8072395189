/*
 * Checks the scope object that surrounds an edit of the program's song: it refuses while the
 * player runs, and otherwise leaves one undo step and the modified mark behind. Guards live in
 * inner blocks because the results are read after they are destroyed.
 */
#include "edit/edit_guard.h"

#include <gtest/gtest.h>

#include "model/song.h"
#include "sound/transport.h"
#include "support/recording_host.h"
#include "support/song_fixture.h"

namespace {

class EditGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    song.SetHost(&host);
    song.ClearHistory();
    song.Reset();
    TheTransport().playing = false;
  }
  void TearDown() override {
    TheTransport().playing = false;
    song.SetHost(nullptr);
    song.ClearHistory();
  }
  Song& song = TheSong();
  RecordingHost host;
};

TEST_F(EditGuardTest, AnEditIsOneUndoStepThatUndoes) {
  {
    EditGuard edit;
    ASSERT_FALSE(edit.Refused());
    PlaceRecord(song, 0, {.x = 5});
  }
  EXPECT_TRUE(song.can_undo);
  EXPECT_TRUE(host.modified);
  song.Undo();
  // Undo has to return to the empty track, so the step must hold the song as it was before the
  // record was placed.
  EXPECT_EQ(song.info.tracks[0].first, nullptr);
  EXPECT_FALSE(song.can_undo);
}

TEST_F(EditGuardTest, WhilePlayingItIsRefusedAndRecordsNothing) {
  TheTransport().playing = true;
  EXPECT_FALSE(SongEditsAllowed());
  // Refusal does not depend on whether a step was asked for.
  for (UndoStep step : {UndoStep::Record, UndoStep::None}) {
    EditGuard edit(step);
    EXPECT_TRUE(edit.Refused());
  }
  EXPECT_FALSE(song.can_undo);
  EXPECT_FALSE(host.modified);
}

TEST_F(EditGuardTest, AnEditThatChangedNothingWithdrawsItsStepAndTheModifiedMark) {
  // Both starting values are tried, since the guard must put the earlier mark back and not simply
  // clear it.
  for (bool modified_before : {false, true}) {
    host.SetModified(modified_before);
    {
      EditGuard edit;
      edit.NothingChanged();
    }
    EXPECT_FALSE(song.can_undo);
    EXPECT_FALSE(host.undo_enabled);
    EXPECT_EQ(host.modified, modified_before);
  }
}

TEST_F(EditGuardTest, ReplacingTheSongRecordsNoStep) {
  {
    EditGuard replace(UndoStep::None);
    EXPECT_FALSE(replace.Refused());
  }
  EXPECT_FALSE(song.can_undo);
}

}  // namespace
