// One sequencer step at a time: note starts and releases, pan and volume
// records, mutes, seeking and the loop wrap.
#include "sequencer_recorder.h"

namespace {

using Calls = std::vector<std::string>;

// The note sounds on steps 15, 0, 1 and 2. Playing step 15 uses one of its 4 steps and leaves 3,
// and the same tick already wraps the position to 0.
TEST_F(SequencerTest, NoteCrossingTheLoopEndKeepsItsRemainingLength) {
  song_.info.loop_start = 0;
  song_.info.loop_end = 16;
  Place(0, 15, 4, 40);
  SeekPlayPosition(15);
  recorder_.record_releases = true;
  Ticks(1);
  EXPECT_EQ(TheTransport().play_position.load(), 0);
  EXPECT_EQ(TheTransport().remaining_length[0], 3);
  Ticks(4);  // steps 0..3 of the next pass: the note ends at step 3
  EXPECT_EQ(Recorded(), (Calls{"15 play 0 key 40 freq 1000", "3 release 0"}));
  EXPECT_EQ(TheTransport().play_position.load(), 4);
}

TEST_F(SequencerTest, EmptyOrInvertedLoopRepeatsTheLoopStart) {
  for (auto [start, end] : {std::pair{8, 8}, std::pair{8, 3}}) {
    // Run by hand for each pair, so that the second starts with an empty song and an empty
    // recorder.
    SetUp();
    song_.info.loop_start = start;
    song_.info.loop_end = end;
    Place(1, 8, 1, 50);
    Place(1, 9, 1, 51);
    SeekPlayPosition(8);
    recorder_.record_releases = false;
    Ticks(3);
    EXPECT_EQ(TheTransport().play_position.load(), 8);
    EXPECT_EQ(Recorded(), (Calls{"8 play 1 key 50 freq 1000", "8 play 1 key 50 freq 1000",
                                 "8 play 1 key 50 freq 1000"}));
  }
}

// The first note covers steps 4 to 11, so a seek to 6 lands inside it. The cursor goes to the next
// record that starts at or after 6, the one at 12, and the skipped note's pan and volume are not
// sent either.
TEST_F(SequencerTest, SeekingIntoANoteDoesNotStartIt) {
  Place(2, 4, 8, 60, 100, 3);
  Place(2, 12, 2, 61);
  SeekPlayPosition(6);
  EXPECT_EQ(TheTransport().play_cursor[2]->x, 12);
  // A track with no record left to play has a null cursor.
  EXPECT_EQ(TheTransport().play_cursor[3], nullptr);
  recorder_.record_releases = false;
  Ticks(8);
  EXPECT_EQ(Recorded(), (Calls{"12 play 2 key 61 freq 1000"}));
}

// Of the three notes only the last is released: the first two each end on the step where the next
// one starts.
TEST_F(SequencerTest, LengthOneNoteIsReleasedAtTheNextStep) {
  Place(0, 0, 1, 36);
  Place(0, 1, 2, 38);  // a note on the very step: the voice switches, no release
  Place(0, 3, 1, 40);
  SeekPlayPosition(0);
  Ticks(5);
  EXPECT_EQ(Recorded(), (Calls{"0 play 0 key 36 freq 1000", "1 play 0 key 38 freq 1000",
                               "3 play 0 key 40 freq 1000", "4 release 0"}));
}

TEST_F(SequencerTest, RecordsApplyPanAndVolumeAfterTheNoteStarts) {
  song_.info.tracks[3].freq = 1200;
  song_.info.tracks[3].pipi = 1;
  Place(3, 0, 2, 45, 100, 2);
  // Without a key nothing starts, and the unchanged pan causes no call, so step 1 sends the volume
  // alone.
  Place(3, 1, 1, NO_CHANGE, 50, NO_CHANGE);  // a pan/volume event
  SeekPlayPosition(0);
  recorder_.record_releases = false;
  Ticks(2);
  EXPECT_EQ(Recorded(), (Calls{"0 play 3 key 45 freq 1200 pipi", "0 pan 3 2", "0 volume 3 100",
                               "1 volume 3 50"}));
}

// The mutes are set after step 0, so the first note is already sounding and goes on counting down:
// 8 steps leave 7 after step 0, 6 after step 1 and 5 after step 2. Had the muted note at step 2
// taken over, its length of 4 would leave 3.
TEST_F(SequencerTest, MutedTrackStartsNothingButKeepsItsPanAndVolume) {
  Place(4, 0, 8, 50);
  Place(4, 2, 4, 52, 30, 11);
  Place(12, 2, 1, 27, 90, 1);  // drum voice 4
  SeekPlayPosition(0);
  recorder_.record_releases = false;
  Ticks(1);
  song_.mute[4] = 1;
  song_.mute[12] = 1;
  Ticks(1);  // step 1
  EXPECT_EQ(TheTransport().remaining_length[4], 6);
  Ticks(1);  // step 2
  EXPECT_EQ(Recorded(), (Calls{"0 play 4 key 50 freq 1000", "2 pan 4 11", "2 volume 4 30",
                               "2 drum pan 4 1", "2 drum volume 4 90"}));
  EXPECT_EQ(TheTransport().remaining_length[4], 5);  // still the first note's count
}

// Drum voices are numbered from track 8, so tracks 8, 9 and 15 are drums 0, 1 and 7.
TEST_F(SequencerTest, DrumsPlayEveryKeyedRecordAndApplyTheirValues) {
  Place(8, 0, 1, 27, 200, 6);
  Place(9, 0, 1, NO_CHANGE, 120, NO_CHANGE);
  Place(15, 3, 5, 10);
  SeekPlayPosition(0);
  recorder_.record_releases = false;
  Ticks(4);
  EXPECT_EQ(Recorded(), (Calls{"0 drum 0 key 27", "0 drum pan 0 6", "0 drum volume 0 200",
                               "0 drum volume 1 120", "3 drum 7 key 10"}));
}

// The record at step 2 plays once, on the way into the loop, and the one at step 9 is never
// reached. After step 7 the cursors must go back to the records at 5 and 4, or the second pass
// would be silent.
TEST_F(SequencerTest, LoopWrapReseeksEveryCursor) {
  song_.info.loop_start = 4;
  song_.info.loop_end = 8;
  Place(0, 2, 1, 30);
  Place(0, 5, 1, 31);
  Place(8, 4, 1, 27);
  Place(8, 9, 1, 27);
  SeekPlayPosition(0);
  recorder_.record_releases = false;
  Ticks(12);  // 0..7, then 4..7
  EXPECT_EQ(Recorded(),
            (Calls{"2 play 0 key 30 freq 1000", "4 drum 0 key 27", "5 play 0 key 31 freq 1000",
                   "4 drum 0 key 27", "5 play 0 key 31 freq 1000"}));
}

}  // namespace
