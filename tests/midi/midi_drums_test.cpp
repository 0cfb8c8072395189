// The drum track: percussion keys, skipped records, note-offs and the walk.
#include "midi_test_support.h"

namespace {

// Ticks that lie before the song's step 0 in the export. With 60 ticks a step, a hit on step 3 is
// expected at 960 + 180 = 1140.
constexpr int64_t M = 960;
constexpr int DRUM_Q = 8;  // drum voice 0

// A drum track keeps its drum number in the same field that holds a melody track's wave.
void SetDrum(Song& song, int drum_track, int drum) {
  song.info.tracks[drum_track].wave = uint8_t(drum);
}

TEST_F(MidiExportTest, DrumKeysFollowTheTableWithTomAndCrashRules) {
  struct Case {
    int drum, key, note;
  };
  // Drums 4, 11, 23, 24 and 33 take their note from the key: 18 gives 41, 19 and 26 give 43, 30
  // and 33 give 45, 34 and 39 give 47, 40 and 46 give 48, 47 and 95 give 50. Drums 7 and 20 change
  // from 49 to 57 between keys 35 and 36.
  const Case cases[] = {
      {0, 27, 36},  {2, 27, 38}, {5, 27, 42}, {31, 27, 69}, {40, 10, 60}, {41, 90, 42},
      {4, 30, 45},  {4, 0, 41},  {4, 18, 41}, {11, 19, 43}, {23, 26, 43}, {24, 33, 45},
      {33, 34, 47}, {4, 39, 47}, {4, 40, 48}, {4, 46, 48},  {4, 47, 50},  {4, 95, 50},
      {7, 20, 49},  {7, 35, 49}, {7, 36, 57}, {7, 40, 57},  {20, 10, 49}, {20, 50, 57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "drum " << c.drum << " key " << c.key);
    // Clears the record of the case before, which lies on the same track and step.
    ResetSong(song_);
    SetDrum(song_, DRUM_Q, c.drum);
    AddRecord(song_, DRUM_Q, 0, 1, c.key, 200);
    auto notes = NotesOf(Export().tracks[DRUM_CHUNK]);
    ASSERT_EQ(notes.size(), 1u);
    // One step lasts 60 ticks, and volume 200 is halved to velocity 100.
    EXPECT_EQ(notes[0], (NoteSpan{M, M + 60, c.note, 100}));
  }
}

TEST_F(MidiExportTest, DrumNumberOutsideTheBankExportsNothing) {
  SetDrum(song_, DRUM_Q, 42);
  SetDrum(song_, DRUM_Q + 1, 255);
  SetDrum(song_, DRUM_Q + 2, 41);
  for (int d = 0; d < 3; ++d) AddRecord(song_, DRUM_Q + d, 0, 1, 27, 200);
  // Drum 41 is the only one of the three that is exported. The 42 here is its MIDI note, not the
  // drum number set on the first track.
  EXPECT_EQ(NotesOf(Export().tracks[DRUM_CHUNK]), (std::vector<NoteSpan>{{M, M + 60, 42, 100}}));
}

TEST_F(MidiExportTest, DrumRecordsWithoutAnExportableVolumeAreSkipped) {
  // Volumes 2 to 254 are exported, halved to velocities 1 to 127. Volume 0 and 255 are left out,
  // and so is the third record, which has no key; a pan, as on the last record, does not matter.
  AddRecord(song_, DRUM_Q, 0, 1, 27, 255);
  AddRecord(song_, DRUM_Q, 1, 1, 27, 0);
  AddRecord(song_, DRUM_Q, 2, 1, NO_CHANGE, 100, 3);
  AddRecord(song_, DRUM_Q, 3, 1, 27, 2);
  AddRecord(song_, DRUM_Q, 4, 1, 27, 254, 0);
  auto notes = NotesOf(Export().tracks[DRUM_CHUNK]);
  EXPECT_EQ(notes, (std::vector<NoteSpan>{{3 * 60 + M, 4 * 60 + M, 36, 1},
                                          {4 * 60 + M, 5 * 60 + M, 36, 127}}));
}

TEST_F(MidiExportTest, DrumEventsCarryTheirStatusAndShareNoteOffs) {
  SetDrum(song_, DRUM_Q + 1, 2);
  AddRecord(song_, DRUM_Q, 0, 1, 27, 200);
  AddRecord(song_, DRUM_Q + 1, 0, 1, 27, 100);
  AddRecord(song_, DRUM_Q, 1, 1, 27, 200);
  SmfFile file = Export();
  std::vector<std::tuple<uint32_t, uint8_t, int>> events;  // delta, status, note
  for (const SmfEvent& e : file.tracks[DRUM_CHUNK].events) {
    if (e.status == 0x99 || e.status == 0x89) {
      // Drum events must each repeat their status byte instead of relying on running status.
      EXPECT_TRUE(e.explicit_status);
      events.push_back({e.delta, e.status, e.data[0]});
    }
  }
  // Deltas count from the previous event in the chunk, so the first is 948 and not 960: an earlier
  // event already stands at tick 12. On step 1 both note-offs come before the new hit; the other
  // way round, the note-off for 36 would end the hit that has just begun.
  const std::vector<std::tuple<uint32_t, uint8_t, int>> expected = {
      {960 - 12, 0x99, 36}, {0, 0x99, 38},   // step 0
      {60, 0x89, 36},       {0, 0x89, 38},   // step 1: the note-offs, then the new hit
      {0, 0x99, 36},        {60, 0x89, 36},  // step 2
  };
  EXPECT_EQ(events, expected);
}

TEST_F(MidiExportTest, DrumHitOnTheLastStepGetsNoNoteOff) {
  ResetSong(song_, 0, 16);
  AddRecord(song_, DRUM_Q, 15, 1, 27, 200);
  auto notes = NotesOf(Export().tracks[DRUM_CHUNK]);
  ASSERT_EQ(notes.size(), 1u);
  // The song ends at step 16, just where the note-off would fall, so none is written; NotesOf
  // reports -1 for a note left open.
  EXPECT_EQ(notes[0].off, -1);
}

TEST_F(MidiExportTest, DrumLoopRepeatsAndEndsTheLastHitOfAPassAtTheWrap) {
  ResetSong(song_, 4, 8);
  AddRecord(song_, DRUM_Q, 0, 1, 27, 200);
  AddRecord(song_, DRUM_Q, 4, 1, 27, 200);
  AddRecord(song_, DRUM_Q, 7, 1, 27, 200);
  AddRecord(song_, DRUM_Q, 8, 1, 27, 200);  // beyond the loop end
  auto notes = NotesOf(Export(3).tracks[DRUM_CHUNK]);
  std::vector<NoteSpan> expected = {{M, M + 60, 36, 100}};
  // The loop runs over steps 4 to 7, so a pass is 4 * 60 = 240 ticks and step 0 sounds once only.
  // The first pass's hit on step 7 starts at 1380 and ends at 1440, the tick where step 4 of the
  // second pass starts. After the last pass nothing follows to end it, hence -1.
  for (int64_t pass = 0; pass < 3; ++pass) {
    int64_t offset = pass * 240;
    expected.push_back({4 * 60 + M + offset, 5 * 60 + M + offset, 36, 100});
    expected.push_back({7 * 60 + M + offset, pass < 2 ? 8 * 60 + M + offset : -1, 36, 100});
  }
  EXPECT_EQ(notes, expected);
}

// A fixed grid of 256 measures would miss these; the walk follows the lists.
TEST_F(MidiExportTest, DrumsExportBeyondTwoHundredFiftySixMeasures) {
  const int32_t far = 256 * 16 + 5;
  // The loop end must lie beyond the far step, or its records would not be played.
  ResetSong(song_, 0, far + 100);
  AddRecord(song_, DRUM_Q, far, 1, 27, 200);
  AddRecord(song_, 0, far, 1, 36, 200);
  SmfFile file = Export();
  auto drums = NotesOf(file.tracks[DRUM_CHUNK]);
  ASSERT_EQ(drums.size(), 1u);
  EXPECT_EQ(drums[0].on, int64_t(far) * 60 + M);
  // The melody note on the same step has to start on the same tick, so the two walks stay aligned.
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)])[0].on, drums[0].on);
}

}  // namespace
