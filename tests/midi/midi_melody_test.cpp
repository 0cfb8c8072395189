// Melody notes: timing, loop unrolling, velocities, pans and pipi.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "midi_test_support.h"

namespace {

constexpr int64_t M = 960;  // one 4/4 measure of 4-step beats: the lead-in

// The loop end is exclusive. The note from step 62 would last until 66 but is cut at 64, tick
// 4800, and the record on step 64 is not played.
TEST_F(MidiExportTest, OnePassStopsAtTheLoopEndAndCutsTheNoteCrossingIt) {
  ResetSong(song_, 0, 64);
  AddRecord(song_, 0, 62, 4, 40);
  AddRecord(song_, 0, 64, 1, 41);
  SmfFile file = Export(1);
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]),
            (std::vector<NoteSpan>{{62 * 60 + M, 64 * 60 + M, 52, 100}}));
}

// Whatever precedes the loop start plays once; the 16 steps of the loop then come back every 960
// ticks. The note crossing the end is cut in each pass, so it cannot still sound when the next
// pass begins.
TEST_F(MidiExportTest, RepeatsUnrollTheLoopRange) {
  ResetSong(song_, 16, 32);
  AddRecord(song_, 0, 0, 2, 36);
  AddRecord(song_, 0, 16, 2, 38);
  AddRecord(song_, 0, 30, 4, 40);  // crosses the loop end
  AddRecord(song_, 0, 32, 2, 41);  // beyond the loop: never exported
  std::vector<NoteSpan> expected = {{0 * 60 + M, 2 * 60 + M, 48, 100}};
  for (int64_t pass = 0; pass < 3; ++pass) {
    int64_t offset = pass * 960;
    expected.push_back({16 * 60 + M + offset, 18 * 60 + M + offset, 50, 100});
    expected.push_back({30 * 60 + M + offset, 32 * 60 + M + offset, 52, 100});
  }
  SmfFile file = Export(3);
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]), expected);
  EXPECT_EQ(CheckNotePairing(file.tracks[MelodyChunk(0)]), "");
}

// Both records lie before the loop start at step 16, so further passes find nothing to play and
// the track ends after its first notes.
TEST_F(MidiExportTest, TrackWithNothingInTheLoopRangeRepeatsNothing) {
  ResetSong(song_, 16, 32);
  AddRecord(song_, 1, 0, 4, 36);
  AddRecord(song_, 1, 8, 4, 38);
  SmfFile file = Export(3);
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(1)]),
            (std::vector<NoteSpan>{{M, 4 * 60 + M, 48, 100}, {8 * 60 + M, 12 * 60 + M, 50, 100}}));
}

// With no steps between start and end there is nothing to repeat, and the five passes asked for
// shrink to one. It still stops at the loop end: the note on step 4 plays, the one on step 20 does
// not, for 16..16 and for 24..8 alike.
TEST_F(MidiExportTest, EmptyOrInvertedLoopRangeEndsAfterTheFirstPass) {
  for (auto [start, end] : {std::pair{16, 16}, std::pair{24, 8}}) {
    ResetSong(song_, start, end);
    AddRecord(song_, 0, 4, 2, 36);
    AddRecord(song_, 0, 20, 2, 38);
    AddRecord(song_, 8, 4, 1, 30);
    SmfFile file = Export(5);
    EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]),
              (std::vector<NoteSpan>{{4 * 60 + M, 6 * 60 + M, 48, 100}}));
    EXPECT_EQ(NotesOf(file.tracks[DRUM_CHUNK]).size(), 1u);
  }
}

// Volume 255 means no change. A track starts at velocity 100, so the first note has one before any
// volume was given. Volume 61 is halved and rounded down to 30, which the last note then inherits.
TEST_F(MidiExportTest, VelocityOfAVolume255NoteIsTheLastOne) {
  AddRecord(song_, 0, 0, 1, 36, 255);
  AddRecord(song_, 0, 4, 1, 36, 200);
  AddRecord(song_, 0, 8, 1, 36, 255);
  AddRecord(song_, 0, 12, 1, 36, 61);
  AddRecord(song_, 0, 16, 1, 36, 255);
  std::vector<int> velocities;
  for (const NoteSpan& n : NotesOf(Export().tracks[MelodyChunk(0)])) velocities.push_back(n.velocity);
  EXPECT_EQ(velocities, (std::vector<int>{100, 100, 100, 30, 30}));
}

// Of five records, three write a pan: the repeated 6 and the NO_CHANGE add nothing.
TEST_F(MidiExportTest, PanIsWrittenOnlyWhenItChanges) {
  AddRecord(song_, 3, 0, 1, 36, 200, 6);
  AddRecord(song_, 3, 4, 1, 36, 200, 6);
  AddRecord(song_, 3, 8, 1, 36, 200, NO_CHANGE);
  AddRecord(song_, 3, 12, 1, 36, 200, 0);
  AddRecord(song_, 3, 16, 1, 36, 200, 11);
  SmfFile file = Export();
  std::vector<int> pans;
  std::vector<bool> note_on_status;
  for (const SmfEvent& e : file.tracks[MelodyChunk(3)].events) {
    if (e.IsController(10)) {
      pans.push_back(e.data[1]);
      EXPECT_EQ(e.status, 0xB3);
    }
    if (e.IsNoteOn()) note_on_status.push_back(e.explicit_status);
    if (e.IsNoteOff()) {
      EXPECT_FALSE(e.explicit_status);
    }
  }
  EXPECT_EQ(pans, (std::vector<int>{64, 1, 116}));
  // A pan event replaces the running status, so the next note-on must write its own again. That
  // makes the flag true for the first, fourth and fifth notes; without it a reader would take the
  // note for more controller data.
  EXPECT_EQ(note_on_status, (std::vector<bool>{true, false, false, true, true}));
}

TEST_F(MidiExportTest, PanTableMatchesTheControllerRange) {
  const int expected[13] = {1, 12, 22, 33, 43, 54, 64, 74, 85, 95, 106, 116, 127};
  // Each note has a different pan from the one before, so none is dropped as unchanged and all 13
  // table entries show up in order.
  for (int pan = 0; pan <= 12; ++pan) AddRecord(song_, 0, pan * 2, 1, 36, 200, pan);
  SmfFile file = Export();
  std::vector<int> pans;
  for (const SmfEvent& e : file.tracks[MelodyChunk(0)].events) {
    if (e.IsController(10)) pans.push_back(e.data[1]);
  }
  EXPECT_EQ(pans, std::vector<int>(std::begin(expected), std::end(expected)));
}

// One step becomes 60 - 20 = 40 ticks and three steps become 180 - 20 = 160. The starts stay on
// the grid, which leaves a gap before the next note.
TEST_F(MidiExportTest, PipiNotesEndTwentyTicksEarly) {
  song_.info.tracks[4].pipi = 1;
  AddRecord(song_, 4, 0, 1, 36);
  AddRecord(song_, 4, 2, 3, 37);
  EXPECT_EQ(NotesOf(Export().tracks[MelodyChunk(4)]),
            (std::vector<NoteSpan>{{M, M + 40, 48, 100}, {M + 120, M + 120 + 160, 49, 100}}));
}

// A record without a key is ignored altogether. Its volume is not remembered either: the later
// note with volume 255 has velocity 100, not the 50 that volume 100 would have left behind.
TEST_F(MidiExportTest, PanVolumeEventsWriteNothing) {
  AddRecord(song_, 0, 0, 1, NO_CHANGE, 100, 3);
  AddRecord(song_, 0, 4, 1, 36, 255, NO_CHANGE);
  SmfFile file = Export();
  for (const SmfEvent& e : file.tracks[MelodyChunk(0)].events) EXPECT_FALSE(e.IsController(10));
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]), (std::vector<NoteSpan>{{4 * 60 + M, 5 * 60 + M, 48, 100}}));
  EXPECT_EQ(file.tracks[MelodyChunk(0)].events[0].Text(), "TRACK_1");
}

// Keys and pans no voice can play come only from damaged files; they must not
// reach the file as status bytes.
TEST_F(MidiExportTest, UnplayableKeysAndPansOfADamagedSongAreLeftOut) {
  AddRecord(song_, 0, 0, 2, 96, 200, 6);
  AddRecord(song_, 0, 4, 2, 200, 200, 3);
  AddRecord(song_, 0, 8, 2, 95, 200, 13);
  AddRecord(song_, 0, 12, 2, 40, 200, 254);
  SmfFile file = Export();  // the reader refuses a data byte of 128 or more
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]),
            (std::vector<NoteSpan>{{8 * 60 + M, 10 * 60 + M, 107, 100}, {12 * 60 + M, 14 * 60 + M, 52, 100}}));
  for (const SmfEvent& e : file.tracks[MelodyChunk(0)].events) EXPECT_FALSE(e.IsController(10));
}

// A loop range wider than 32 bits of steps (a damaged file) still places the
// repeat one whole range later; the delta is longer than a reader accepts, so
// the bytes are decoded here.
TEST_F(MidiExportTest, RepeatOffsetOfAHugeLoopRangeDoesNotWrap) {
  ResetSong(song_, INT32_MIN, INT32_MAX);
  AddRecord(song_, 0, 0, 1, 36);
  // Export would report the overlong delta as a reader error, so the bytes are built directly and
  // put in bytes_, where ChunkBody looks for them.
  BuildStandardMidi(song_, 2).swap(bytes_);
  std::vector<uint8_t> body = ChunkBody(MelodyChunk(0));
  // The first note's on and off: delta 944, note 48 at velocity 100, then 60 ticks (0x3C) later
  // the same note at velocity 0. The delta of the repeat follows at once.
  const std::vector<uint8_t> first_note = {0x87, 0x30, 0x90, 48, 100, 0x3C, 48, 0};
  auto at = std::search(body.begin(), body.end(), first_note.begin(), first_note.end());
  ASSERT_NE(at, body.end());
  uint64_t delta = 0;
  // Collects 7 bits per byte for as long as the top bit is set. The value needs 38 bits, so it is
  // gathered in 64 and takes six bytes, two more than the format allows.
  for (at += first_note.size(); *at & 0x80; ++at) delta = delta << 7 | (*at & 0x7F);
  delta = delta << 7 | *at;
  EXPECT_EQ(delta, (uint64_t(UINT32_MAX) - 1) * 60);  // one range on, less the first note's step
}

}  // namespace
