/*
 * Checks that RebuildNoteMemory packs a track's records into the first slots of its pool without
 * changing the music. The tests put records into chosen slots, rebuild, and compare records, slots
 * and list links with what was there before. They also cover a full pool, an empty track, the
 * state that must survive, the view and undo.
 */
#include <vector>

#include <gtest/gtest.h>

#include "model/song.h"
#include "support/recording_host.h"
#include "support/song_fixture.h"
#include "support/song_invariants.h"

namespace {

// Steps 10, 20 and 30 start in slots 5, 9 and 100 and must end in slots 0, 1 and 2.
TEST(RebuildNoteMemory, MovesRecordsToTheFirstSlotsInScoreOrder) {
  auto song = MakeResetSong();
  PlaceRecordInSlot(*song, 2, 100, {.x = 30, .length = 4, .key = 12, .volume = 80, .pan = 1});
  PlaceRecordInSlot(*song, 2, 5, {.x = 10, .length = 2, .key = 50});
  PlaceRecordInSlot(*song, 2, 9, {.x = 20, .length = 1, .key = NO_CHANGE, .volume = 3});
  // A freed record in the way keeps its stale values until the rebuild.
  PlaceRecordInSlot(*song, 2, 0, {.x = 25});
  // RemoveRecordAt is given only a step, so the track has to be made current first.
  song->current_track = 2;
  song->RemoveRecordAt(25);
  // Taken after the removal, so step 25 is not expected back.
  const std::vector<TestRecord> music = TrackRecords(*song, 2);
  int used = 0, free = 0;
  song->CountPoolUsage(2, used, free);
  EXPECT_EQ(used, 3);

  song->RebuildNoteMemory();

  EXPECT_EQ(TrackSlots(*song, 2), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(TrackRecords(*song, 2), music);
  song->CountPoolUsage(2, used, free);
  EXPECT_EQ(used, 3);
  EXPECT_EQ(free, NOTES_PER_TRACK - 3);
  const Note* pool = song->info.tracks[2].pool;
  // This range includes the old slots 5, 9 and 100, which must not keep copies of the moved
  // records.
  for (int i = 3; i < NOTES_PER_TRACK; ++i) {
    ASSERT_TRUE(RecordIsFresh(pool[i])) << "slot " << i;
  }
  EXPECT_TRUE(SongListsAreValid(*song));
}

TEST(RebuildNoteMemory, HandlesAFullPoolAndLeavesEmptyTracksAlone) {
  auto song = MakeResetSong();
  // Slots filled back to front: slot i holds step 4095 - i.
  for (int i = 0; i < NOTES_PER_TRACK; ++i) {
    // 4095 - i never equals i, so every record has to change its slot, and no slot is free to move
    // through.
    PlaceRecordInSlot(*song, 0, i, {.x = NOTES_PER_TRACK - 1 - i, .key = uint8_t(i % 96)});
  }
  // A freed record with stale values on a track whose list is empty.
  PlaceRecordInSlot(*song, 1, 3, {.x = 8});
  song->current_track = 1;
  song->RemoveRecordAt(8);
  // A copy, not a reference, which would follow any change the rebuild makes.
  const Note stale = song->info.tracks[1].pool[3];
  const std::vector<TestRecord> music = TrackRecords(*song, 0);

  song->RebuildNoteMemory();

  EXPECT_EQ(TrackRecords(*song, 0), music);
  const std::vector<int> slots = TrackSlots(*song, 0);
  for (int i = 0; i < NOTES_PER_TRACK; ++i) ASSERT_EQ(slots[i], i);
  // A track with an empty list is passed over, so its freed record keeps its stale values, unlike
  // the one in the test above.
  const Note& kept = song->info.tracks[1].pool[3];
  EXPECT_EQ(kept.x, stale.x);
  EXPECT_EQ(kept.prev, stale.prev);
  EXPECT_EQ(kept.next, stale.next);
  EXPECT_EQ(kept.key, stale.key);
  EXPECT_TRUE(SongListsAreValid(*song));
}

TEST(RebuildNoteMemory, KeepsHeaderAndTrackStateAndRewindsTheView) {
  auto song = MakeResetSong();
  RecordingHost host;
  song->SetHost(&host);
  PlaceRecordInSlot(*song, 4, 7, {.x = 3});
  // The only record lies on track 4, so a rebuild that left current_track on the track it worked
  // on would show.
  song->current_track = 6;
  song->mute[1] = 1;
  song->info.wait = 99;
  song->RebuildNoteMemory();
  EXPECT_EQ(song->current_track, 6);
  EXPECT_EQ(song->mute[1], 1);
  EXPECT_EQ(song->info.wait, 99);
  EXPECT_EQ(host.seek_position, 0);
  EXPECT_EQ(host.scroll_x, 0);
  EXPECT_EQ(host.play_position_shown, 0);
  EXPECT_EQ(host.grid_beats, 4);
  EXPECT_EQ(host.grid_steps, 4);
}

TEST(RebuildNoteMemory, UndoRestoresTheEarlierSlots) {
  auto song = MakeResetSong();
  song->ClearHistory();
  PlaceRecordInSlot(*song, 3, 40, {.x = 1});
  PlaceRecordInSlot(*song, 3, 20, {.x = 2});
  // Pushed after both records are placed and before the rebuild, so the entry holds the scattered
  // slots.
  song->PushUndo();
  song->RebuildNoteMemory();
  EXPECT_EQ(TrackSlots(*song, 3), (std::vector<int>{0, 1}));
  song->Undo();
  // Slots are listed in score order: step 1 sits in slot 40 and step 2 in slot 20.
  EXPECT_EQ(TrackSlots(*song, 3), (std::vector<int>{40, 20}));
  EXPECT_EQ(TrackSteps(*song, 3), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(SongListsAreValid(*song));
}

}  // namespace
