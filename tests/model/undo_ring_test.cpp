/*
 * Checks the song's undo history, which keeps a limited number of states and drops the oldest when
 * full. PushUndo must be called before a change; Undo and Redo then move the live song through the
 * stored states, and the first Undo also stores the live song so that Redo can return to it. The
 * tests compare return codes, counters and song contents, from a single edit up to many rounds of
 * the ring and an exact comparison of the pools.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/song.h"
#include "support/song_fixture.h"
#include "support/song_invariants.h"

namespace {

// Edit number k: one undo step, then a note on track k % 16 at step k and a wait of k.
void Edit(Song& song, int k) {
  // Must come before the changes below: the stored state is the one that undoing this edit returns
  // to.
  song.PushUndo();
  PlaceRecord(song, k % TRACK_COUNT, TestRecord{.x = k, .length = 2, .key = 40});
  song.info.wait = static_cast<uint16_t>(k);
}

// The number of the last edit the song shows (0 = none).
int LastEdit(const Song& song) {
  // Each edit adds one note, so the note count is the edit number as long as no edit was replaced.
  // The wait holds the same number, or 128 in a reset song, and so shows whether notes and header
  // were restored together.
  int notes = 0;
  for (int t = 0; t < TRACK_COUNT; ++t) notes += song.CountRecords(t);
  EXPECT_EQ(notes == 0 ? 128 : notes, song.info.wait) << "notes and wait disagree";
  return notes;
}

class UndoRingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    song = MakeResetSong();
    song->ClearHistory();
  }
  std::unique_ptr<Song> song;
};

// Undo and Redo return 1 when there is nothing to do, 2 when the step worked but was the last one
// possible in that direction, and 0 when more remain. PushUndo returns 1 here because undo has
// just become possible.
TEST_F(UndoRingTest, OneEditUndoneAndRedone) {
  EXPECT_FALSE(song->can_undo);
  EXPECT_EQ(song->PushUndo(), 1);
  PlaceRecord(*song, 0, {.x = 3});
  EXPECT_EQ(song->Undo(), 2);
  EXPECT_EQ(song->CountRecords(0), 0);
  EXPECT_FALSE(song->can_undo);
  EXPECT_TRUE(song->can_redo);
  EXPECT_EQ(song->Undo(), 1);

  EXPECT_EQ(song->Redo(), 2);
  EXPECT_EQ(TrackSteps(*song, 0), (std::vector<int32_t>{3}));
  EXPECT_TRUE(song->can_undo);
  EXPECT_FALSE(song->can_redo);
  EXPECT_EQ(song->Redo(), 1);
  EXPECT_TRUE(SongListsAreValid(*song));
}

TEST_F(UndoRingTest, ThirtyOfFortyEditsCanBeUndoneAndAllRedone) {
  for (int k = 1; k <= 40; ++k) Edit(*song, k);
  for (int n = 1; n <= 30; ++n) {
    // After 40 edits, undo n shows edit 40 - n. The thirtieth shows edit 10 and returns 2, as the
    // states before it have been overwritten.
    ASSERT_EQ(song->Undo(), n < 30 ? 0 : 2) << "undo " << n;
    ASSERT_EQ(LastEdit(*song), 40 - n);
  }
  EXPECT_EQ(song->Undo(), 1);
  EXPECT_EQ(LastEdit(*song), 10);
  for (int n = 1; n <= 30; ++n) {
    ASSERT_EQ(song->Redo(), n < 30 ? 0 : 2) << "redo " << n;
    ASSERT_EQ(LastEdit(*song), 10 + n);
    ASSERT_TRUE(SongListsAreValid(*song));
  }
  EXPECT_EQ(song->Redo(), 1);
}

TEST_F(UndoRingTest, UpToThirtyEditsCanAllBeUndone) {
  for (int edits : {1, 2, 29, 30, 31}) {
    song->Reset();
    song->ClearHistory();
    for (int k = 1; k <= edits; ++k) Edit(*song, k);
    int undos = 0;
    while (song->Undo() != 1) ++undos;
    // With 31 edits one is out of reach, so 30 undos leave edit 1 showing.
    EXPECT_EQ(undos, std::min(edits, 30)) << edits << " edits";
    EXPECT_EQ(LastEdit(*song), edits - undos);
  }
}

// The counters keep growing rather than wrapping with the ring. Top minus oldest stays at 31 once
// the ring is full: 40 - 9, then 41 - 10 after Undo has stored the live song. From index 40 down
// to oldest 10 there are 30 undos. The redo only moves the index, as nothing new is stored.
TEST_F(UndoRingTest, CounterArithmetic) {
  for (int k = 1; k <= 40; ++k) Edit(*song, k);
  EXPECT_EQ(song->undo_index, 40);
  EXPECT_EQ(song->undo_top, 40);
  EXPECT_EQ(song->undo_oldest, 9);
  song->Undo();  // saves the live song first
  EXPECT_EQ(song->undo_index, 39);
  EXPECT_EQ(song->undo_top, 41);
  EXPECT_EQ(song->undo_oldest, 10);
  song->Redo();
  EXPECT_EQ(song->undo_index, 40);
  EXPECT_EQ(song->undo_top, 41);
}

int TotalRecords(const Song& song) {
  int notes = 0;
  for (int t = 0; t < TRACK_COUNT; ++t) notes += song.CountRecords(t);
  return notes;
}

TEST_F(UndoRingTest, HistoryKeepsWorkingPastManyRoundsOfTheRing) {
  // The states the user can walk through, as (wait, records); `shown` is the live one.
  std::vector<std::pair<int, int>> states = {{128, 0}};
  size_t shown = 0;
  for (int k = 1; k <= 200; ++k) {
    Edit(*song, k);
    // Mirrors PushUndo: states beyond the live one can no longer be redone.
    states.resize(shown + 1);
    states.emplace_back(k, TotalRecords(*song));
    ++shown;
    if (k % 7 == 0) {
      song->Undo();
      song->Undo();
      song->Redo();
      // Two undos and one redo leave the song one state back. After edit 7 it shows state 6, so
      // edit 8 gives a wait of 8 with 7 records; this is why both numbers are kept.
      --shown;
    }
    ASSERT_EQ(std::make_pair(int{song->info.wait}, TotalRecords(*song)), states[shown]) << k;
  }
  EXPECT_TRUE(SongListsAreValid(*song));
  for (int n = 1; n <= 30; ++n) {
    ASSERT_NE(song->Undo(), 1) << n;
    ASSERT_EQ(std::make_pair(int{song->info.wait}, TotalRecords(*song)), states[shown - n]) << n;
  }
  EXPECT_EQ(song->Undo(), 1);
  for (int n = 0; n < 30; ++n) song->Redo();
  EXPECT_EQ(std::make_pair(int{song->info.wait}, TotalRecords(*song)), states[shown]);
  EXPECT_TRUE(SongListsAreValid(*song));
}

TEST_F(UndoRingTest, ANewEditDiscardsTheRedoStates) {
  Edit(*song, 1);
  Edit(*song, 2);
  EXPECT_EQ(song->Undo(), 0);
  EXPECT_EQ(song->PushUndo(), 2);  // redo became impossible
  EXPECT_FALSE(song->can_redo);
  EXPECT_EQ(song->Redo(), 1);
  // Neither the push nor the refused redo touches the live song, which still shows edit 1.
  EXPECT_EQ(LastEdit(*song), 1);
}

TEST_F(UndoRingTest, RedoAfterANewEditFromTheOldestStateKeepsTheEdit) {
  Edit(*song, 1);
  ASSERT_EQ(song->Undo(), 2);  // back at the oldest state: Undo is impossible
  // Undo becomes possible and redo impossible in the same call; the code for the first, 1, is the
  // one returned.
  EXPECT_EQ(song->PushUndo(), 1);
  PlaceRecord(*song, 5, {.x = 50});
  EXPECT_FALSE(song->can_redo);
  EXPECT_EQ(song->Redo(), 1);
  EXPECT_EQ(TrackSteps(*song, 5), (std::vector<int32_t>{50}));
  EXPECT_EQ(song->Undo(), 2);
  EXPECT_EQ(song->CountRecords(5), 0);
  EXPECT_EQ(song->CountRecords(1), 0);
}

TEST_F(UndoRingTest, DropLastUndoWithdrawsThePush) {
  Edit(*song, 1);
  Edit(*song, 2);
  song->Undo();  // index 1, redo possible
  const int32_t index = song->undo_index;
  EXPECT_EQ(song->PushUndo(), 2);
  EXPECT_EQ(song->DropLastUndo(), 0);
  EXPECT_EQ(song->undo_index, index);
  // The top falls back to the index as well, so the discarded state of edit 2 can't be reached by
  // Redo.
  EXPECT_EQ(song->undo_top, index);
  EXPECT_TRUE(song->can_undo);
  EXPECT_FALSE(song->can_redo);  // the cleared redo history stays cleared
  EXPECT_EQ(song->Undo(), 2);
  EXPECT_EQ(LastEdit(*song), 0);
  EXPECT_EQ(song->Redo(), 2);
  EXPECT_EQ(LastEdit(*song), 1);
}

TEST_F(UndoRingTest, DropLastUndoOfTheOnlyPushLeavesNothingToUndo) {
  EXPECT_EQ(song->PushUndo(), 1);
  EXPECT_EQ(song->DropLastUndo(), 2);
  EXPECT_EQ(song->undo_index, 0);
  EXPECT_EQ(song->undo_top, 0);
  EXPECT_FALSE(song->can_undo);
  EXPECT_FALSE(song->can_redo);
  EXPECT_EQ(song->PushUndo(), 1);  // the next edit works as the first
}

TEST_F(UndoRingTest, ClearHistoryForgetsEverything) {
  Edit(*song, 1);
  Edit(*song, 2);
  song->Undo();
  song->ClearHistory();
  EXPECT_EQ(song->undo_index, 0);
  EXPECT_EQ(song->undo_oldest, 0);
  EXPECT_EQ(song->undo_top, 0);
  EXPECT_FALSE(song->can_undo);
  EXPECT_FALSE(song->can_redo);
  EXPECT_EQ(song->Undo(), 1);
  EXPECT_EQ(song->Redo(), 1);
  // Clearing drops the stored states but leaves the live song as the last undo showed it.
  EXPECT_EQ(LastEdit(*song), 1);
}

// Every record of every pool, free ones included, as slot numbers and values.
struct PoolImage {
  // Links are held as slot numbers, with -1 for null, so images can be compared by value. Entry t
  // * NOTES_PER_TRACK + i belongs to slot i of track t.
  std::vector<int> prev, next;
  std::vector<TestRecord> values;
  int first[TRACK_COUNT];
  friend bool operator==(const PoolImage&, const PoolImage&) = default;
};

int SlotNumber(const Note* pool, const Note* link) { return link ? int(link - pool) : -1; }

PoolImage ImageOf(const Song& song) {
  PoolImage image;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    const Note* pool = song.info.tracks[t].pool;
    image.first[t] = SlotNumber(pool, song.info.tracks[t].first);
    for (int i = 0; i < NOTES_PER_TRACK; ++i) {
      const Note& n = pool[i];
      image.prev.push_back(SlotNumber(pool, n.prev));
      image.next.push_back(SlotNumber(pool, n.next));
      image.values.push_back(TestRecord{n.x, n.length, n.key, n.volume, n.pan});
    }
  }
  return image;
}

TEST_F(UndoRingTest, RestoringReestablishesEveryPoolExactly) {
  // Scattered slots, freed records with stale links, a full pool, an empty track.
  PlaceRecordInSlot(*song, 0, 9, {.x = 30, .length = 5, .key = 10, .volume = 100, .pan = 2});
  PlaceRecordInSlot(*song, 0, 2, {.x = 10, .key = NO_CHANGE, .pan = 12});
  PlaceRecordInSlot(*song, 0, 4095, {.x = -5, .length = 255, .key = 95, .volume = 0});
  PlaceRecordInSlot(*song, 0, 100, {.x = 20});
  song->RemoveRecordAt(20);
  // Steps run downwards from NOTES_PER_TRACK to 1, so each new record goes in front of the list
  // and the list order is the reverse of the order of placing.
  for (int i = 0; i < NOTES_PER_TRACK; ++i) PlaceRecord(*song, 9, {.x = NOTES_PER_TRACK - i});
  song->info.loop_end = 999;
  song->info.tracks[3].freq = 1234;
  song->info.tracks[4].pipi = 1;
  song->info.tracks[12].wave = 41;
  const PoolImage before = ImageOf(*song);
  SongInfo header_before;
  song->GetInfo(header_before);

  song->PushUndo();
  song->Reset();  // everything different, on the same pools
  PlaceRecordInSlot(*song, 0, 7, {.x = 1});
  song->Undo();

  // Free slots are compared too: the record removed at step 20 must come back with its old values
  // and stale links.
  EXPECT_TRUE(ImageOf(*song) == before);
  SongInfo header;
  song->GetInfo(header);
  EXPECT_EQ(header.loop_end, 999);
  EXPECT_EQ(header.tracks[3].freq, 1234);
  EXPECT_EQ(header.tracks[4].pipi, 1);
  EXPECT_EQ(header.tracks[12].wave, 41);
  EXPECT_EQ(header.wait, header_before.wait);
  EXPECT_TRUE(SongListsAreValid(*song));

  song->Redo();
  // Undo stored the live song before restoring, so Redo brings back the record in slot 7, not just
  // a note at the same step.
  EXPECT_EQ(TrackSlots(*song, 0), (std::vector<int>{7}));
  EXPECT_TRUE(SongListsAreValid(*song));
}

// These fields lie outside the song's header and notes, and Undo leaves them at their current
// values, although Reset does set the track choice and the defaults.
TEST_F(UndoRingTest, TrackChoiceMuteAndDefaultsSurviveUndo) {
  song->PushUndo();
  song->current_track = 11;
  song->mute[4] = 1;
  song->default_pan[2] = 0;
  song->default_volume[2] = 17;
  song->Undo();
  EXPECT_EQ(song->current_track, 11);
  EXPECT_EQ(song->mute[4], 1);
  EXPECT_EQ(song->default_pan[2], 0);
  EXPECT_EQ(song->default_volume[2], 17);
}

}  // namespace
