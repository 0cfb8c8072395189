// The program's song after New, with no selection, the current track 1 and the
// player bar at measure 0: the state each dialog test opens its dialog in.
#pragma once

#include <gtest/gtest.h>

#include "edit/selection.h"
#include "model/song.h"
#include "model/undo.h"
#include "shell/program_context.h"
#include "sound/song_voices.h"
#include "support/song_fixture.h"
#include "support/song_invariants.h"

class EditDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheSong().SetHost(&host);
    FreshProgramContext();
    TheSong().current_track = 0;
  }
  void TearDown() override {
    EXPECT_TRUE(SongListsAreValid(TheSong()));
    TheSong().SetHost(nullptr);
    TheSelection().sel_track = NO_SELECTION;
  }

  static Song& song() { return TheSong(); }
  static void Select(int track, int32_t from, int32_t to) {
    TheSelection().sel_track = track;
    TheSelection().sel_start() = from;
    TheSelection().sel_end() = to;
  }
  static int32_t UndoSteps() { return TheSong().undo_index; }

  SoundSongHost host;
};
