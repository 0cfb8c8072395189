// The editing commands reach the windows through the song's host: the note
// area repaints, the main window takes the focus back, the Wait field follows.
#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "edit/note_primitives.h"
#include "fresh_document.h"
#include "model/song.h"
#include "model/undo.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/document.h"
#include "shell/shell_song_host.h"
#include "shell_test_support.h"
#include "sound/transport.h"

namespace {

class EditRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFreshDocument(host);
    PlaceNote(TheSong(), 0, 40);
  }
  void TearDown() override {
    TheTransport().playing = false;
    TheSong().SetHost(nullptr);
  }
  RecordingUi ui;
  ShellSongHost host;
};

TEST_F(EditRouting, AnOperationRepaintsTheNoteAreaAndMarksTheTitle) {
  OnCommand(CMD_TRANSPOSE_UP_KEY);  // Ctrl+Shift+U: Transpose Up
  EXPECT_EQ(TheSong().info.tracks[0].first->key, 41);
  EXPECT_GE(ui.note_area_repaints, 1);
  EXPECT_EQ(ui.title, "Untitled* - Kantiva 3");
  EXPECT_TRUE(ui.menu_enabled[CMD_UNDO]);
}

TEST_F(EditRouting, TheResolutionChangeFocusesTheWindowAndShowsTheWait) {
  OnCommand(CMD_REDUCE_TO_HALF);  // Reduce to 1/2x
  EXPECT_EQ(TheSong().info.wait, 256);
  EXPECT_EQ(ui.wait_field, "256");
  EXPECT_GE(ui.focus_requests, 1);
  EXPECT_GE(ui.note_area_repaints, 1);
}

TEST_F(EditRouting, NothingWhilePlaying) {
  TheTransport().playing = true;
  OnCommand(CMD_TRANSPOSE_UP_KEY);
  OnCommand(VolumeEventsItem(0));
  OnCommand(CMD_INCREASE_TO_3X);
  TheTransport().playing = false;
  EXPECT_EQ(TheSong().info.tracks[0].first->key, 40);
  EXPECT_EQ(TheSong().info.wait, 128);
  EXPECT_FALSE(TheSong().can_undo);
  EXPECT_EQ(ui.note_area_repaints, 0);
}

}  // namespace
