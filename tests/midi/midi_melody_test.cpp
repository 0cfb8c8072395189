// Melody notes: timing, loop unrolling, velocities, pans and pipi.
#include <climits>
#include <cmath>
#include <cstdint>

#include "midi_test_support.h"
#include "sound/voice_tables.h"

namespace {

// A step is 60 ticks, so a record at step x sounds at x * 60 + M throughout these tests.
constexpr int64_t M = 960;  // one 4/4 measure of 4-step beats: the lead-in

TEST_F(MidiExportTest, OnePassStopsAtTheLoopEndAndCutsTheNoteCrossingIt) {
  // The loop end is exclusive. The first record would run to step 66 and is cut at 64; the second
  // starts on 64 itself and is not played.
  ResetSong(song_, 0, 64);
  AddRecord(song_, 0, 62, 4, 40);
  AddRecord(song_, 0, 64, 1, 41);
  SmfFile file = Export(1);
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]),
            (std::vector<NoteSpan>{{62 * 60 + M, 64 * 60 + M, 64, 100}}));
}

TEST_F(MidiExportTest, RepeatsUnrollTheLoopRange) {
  // Steps 0 to 15 are an introduction, played once. The loop is 16 steps, so each further pass
  // lies 960 ticks later.
  ResetSong(song_, 16, 32);
  AddRecord(song_, 0, 0, 2, 36);
  AddRecord(song_, 0, 16, 2, 38);
  AddRecord(song_, 0, 30, 4, 40);  // crosses the loop end
  AddRecord(song_, 0, 32, 2, 41);  // beyond the loop: never exported
  std::vector<NoteSpan> expected = {{0 * 60 + M, 2 * 60 + M, 60, 100}};
  for (int64_t pass = 0; pass < 3; ++pass) {
    int64_t offset = pass * 960;
    expected.push_back({16 * 60 + M + offset, 18 * 60 + M + offset, 62, 100});
    // The cut is made in each pass, not just in the last: otherwise the note would run into the
    // repeat of the one at step 16.
    expected.push_back({30 * 60 + M + offset, 32 * 60 + M + offset, 64, 100});
  }
  SmfFile file = Export(3);
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]), expected);
  // An empty string means that the check found nothing to complain about.
  EXPECT_EQ(CheckNotePairing(file.tracks[MelodyChunk(0)]), "");
}

TEST_F(MidiExportTest, TrackWithNothingInTheLoopRangeRepeatsNothing) {
  ResetSong(song_, 16, 32);
  // Both records lie before the loop start, so the second and third passes find nothing to play on
  // this track.
  AddRecord(song_, 1, 0, 4, 36);
  AddRecord(song_, 1, 8, 4, 38);
  SmfFile file = Export(3);
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(1)]),
            (std::vector<NoteSpan>{{M, 4 * 60 + M, 60, 100}, {8 * 60 + M, 12 * 60 + M, 62, 100}}));
}

TEST_F(MidiExportTest, EmptyOrInvertedLoopRangeEndsAfterTheFirstPass) {
  for (auto [start, end] : {std::pair{16, 16}, std::pair{24, 8}}) {
    // The first pass ends at the loop end, step 16 or 8, so the record at step 20 is left out in
    // both cases. The range has no positive length, so the five passes asked for shrink to one, on
    // the drum track too.
    ResetSong(song_, start, end);
    AddRecord(song_, 0, 4, 2, 36);
    AddRecord(song_, 0, 20, 2, 38);
    AddRecord(song_, 8, 4, 1, 30);
    SmfFile file = Export(5);
    EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]),
              (std::vector<NoteSpan>{{4 * 60 + M, 6 * 60 + M, 60, 100}}));
    EXPECT_EQ(NotesOf(file.tracks[DRUM_CHUNK]).size(), 1u);
  }
}

TEST_F(MidiExportTest, VelocityOfAVolume255NoteIsTheLastOne) {
  // Volume 255 means no change. With no volume before it, the first note falls back to 100, the
  // velocity of volume 200. Velocity is half the volume, rounded down, so 61 gives 30, and the
  // last note repeats that.
  AddRecord(song_, 0, 0, 1, 36, 255);
  AddRecord(song_, 0, 4, 1, 36, 200);
  AddRecord(song_, 0, 8, 1, 36, 255);
  AddRecord(song_, 0, 12, 1, 36, 61);
  AddRecord(song_, 0, 16, 1, 36, 255);
  std::vector<int> velocities;
  for (const NoteSpan& n : NotesOf(Export().tracks[MelodyChunk(0)]))
    velocities.push_back(n.velocity);
  EXPECT_EQ(velocities, (std::vector<int>{100, 100, 100, 30, 30}));
}

TEST_F(MidiExportTest, PanIsWrittenOnlyWhenItChanges) {
  AddRecord(song_, 3, 0, 1, 36, 200, 6);
  AddRecord(song_, 3, 4, 1, 36, 200, 6);
  AddRecord(song_, 3, 8, 1, 36, 200, NO_CHANGE);
  AddRecord(song_, 3, 12, 1, 36, 200, 0);
  AddRecord(song_, 3, 16, 1, 36, 200, 11);
  SmfFile file = Export();
  std::vector<int> pans;
  // Tells for each note-on whether it carries its own status byte or relies on running status.
  std::vector<bool> note_on_status;
  for (const SmfEvent& e : file.tracks[MelodyChunk(3)].events) {
    if (e.IsController(10)) {
      pans.push_back(e.data[1]);
      EXPECT_EQ(e.status, 0xB3);
    }
    if (e.IsNoteOn()) note_on_status.push_back(e.explicit_status);
    if (e.IsNoteOff()) {
      // A note-off follows its note-on directly and is written as the same kind of event, so it
      // needs no status byte.
      EXPECT_FALSE(e.explicit_status);
    }
  }
  EXPECT_EQ(pans, (std::vector<int>{64, 1, 116}));
  // A pan controller breaks running status, so the notes after one (the first, fourth and fifth)
  // must spell out theirs. The second and third notes write no pan and go on without it.
  EXPECT_EQ(note_on_status, (std::vector<bool>{true, false, false, true, true}));
}

TEST_F(MidiExportTest, PanTableMatchesTheControllerRange) {
  const int expected[13] = {1, 12, 22, 33, 43, 54, 64, 74, 85, 95, 106, 116, 127};
  // Each pan differs from the one before, so none is held back as unchanged and all 13 values
  // reach the file.
  for (int pan = 0; pan <= 12; ++pan) AddRecord(song_, 0, pan * 2, 1, 36, 200, pan);
  SmfFile file = Export();
  std::vector<int> pans;
  for (const SmfEvent& e : file.tracks[MelodyChunk(0)].events) {
    if (e.IsController(10)) pans.push_back(e.data[1]);
  }
  EXPECT_EQ(pans, std::vector<int>(std::begin(expected), std::end(expected)));
}

TEST_F(MidiExportTest, PipiNotesEndTwentyTicksEarly) {
  // With pipi on, a one-step note lasts 60 - 20 = 40 ticks and a three-step note 180 - 20 = 160.
  // The starts do not move.
  song_.info.tracks[4].pipi = 1;
  AddRecord(song_, 4, 0, 1, 36);
  AddRecord(song_, 4, 2, 3, 37);
  EXPECT_EQ(NotesOf(Export().tracks[MelodyChunk(4)]),
            (std::vector<NoteSpan>{{M, M + 40, 60, 100}, {M + 120, M + 120 + 160, 61, 100}}));
}

TEST_F(MidiExportTest, PanVolumeEventsWriteNothing) {
  // A record whose key is NO_CHANGE sounds no note. Its volume is not carried over either: the
  // next note would then have velocity 50, but it has the starting 100.
  AddRecord(song_, 0, 0, 1, NO_CHANGE, 100, 3);
  AddRecord(song_, 0, 4, 1, 36, 255, NO_CHANGE);
  SmfFile file = Export();
  for (const SmfEvent& e : file.tracks[MelodyChunk(0)].events) EXPECT_FALSE(e.IsController(10));
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]),
            (std::vector<NoteSpan>{{4 * 60 + M, 5 * 60 + M, 60, 100}}));
  EXPECT_EQ(file.tracks[MelodyChunk(0)].events[0].Text(), "TRACK_1");
}

// Keys and pans no voice can play come only from damaged files; they must not
// reach the file as status bytes.
TEST_F(MidiExportTest, UnplayableKeysAndPansOfADamagedSongAreLeftOut) {
  // A key above 95 drops the whole record, its pan included. A pan above 12 drops just the pan:
  // key 95 is still written, as note 119.
  AddRecord(song_, 0, 0, 2, 96, 200, 6);
  AddRecord(song_, 0, 4, 2, 200, 200, 3);
  AddRecord(song_, 0, 8, 2, 95, 200, 13);
  AddRecord(song_, 0, 12, 2, 40, 200, 254);
  SmfFile file = Export();  // the reader refuses a data byte of 128 or more
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]),
            (std::vector<NoteSpan>{{8 * 60 + M, 10 * 60 + M, 119, 100},
                                   {12 * 60 + M, 14 * 60 + M, 64, 100}}));
  for (const SmfEvent& e : file.tracks[MelodyChunk(0)].events) EXPECT_FALSE(e.IsController(10));
}

// A loop range wider than 32 bits of steps (a damaged file) still places the
// repeat one whole range later.
TEST_F(MidiExportTest, RepeatOffsetOfAHugeLoopRangeDoesNotWrap) {
  // The range is 2^32 - 1 steps. Subtracted in 32 bits it would come out as -1 and put the repeat
  // before the first pass.
  ResetSong(song_, INT32_MIN, INT32_MAX);
  AddRecord(song_, 0, 0, 1, 36);
  const int64_t range = int64_t(UINT32_MAX) * 60;
  EXPECT_EQ(NotesOf(Export(2).tracks[MelodyChunk(0)]),
            (std::vector<NoteSpan>{{M, M + 60, 60, 100}, {M + range, M + range + 60, 60, 100}}));
}

// Key 45 sounds 440 Hz: every key is written as the MIDI note of the pitch the
// voices give it, or an octave below on request, as exports before did.
TEST_F(MidiExportTest, NotesAreWrittenAtThePitchTheySound) {
  // Every key gets a step of its own with a free step after it, so no note is cut and the notes
  // come out in key order.
  for (int key = 0; key <= 95; ++key) AddRecord(song_, 2, key * 2, 1, key);
  song_.info.tracks[8].wave = 4;  // a tom, keyed by pitch: not moved by the choice
  AddRecord(song_, 8, 0, 1, 30);
  for (bool as_before : {false, true}) {
    SCOPED_TRACE(as_before ? "as written before" : "sounding pitch");
    TheMidiOptions().midi_octave_as_written_before = as_before;
    SmfFile file = Export();
    std::vector<NoteSpan> notes = NotesOf(file.tracks[MelodyChunk(2)]);
    // The loop below takes the note for each key by its index, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(notes.size(), 96u);
    for (int key = 0; key <= 95; ++key) {
      // The table holds the octave of keys 36 to 47 as it sounds, and key / 12 is a whole-number
      // division. Key 45 takes entry 9 times 2^0, which is 440 Hz, and its MIDI note is 69.
      double sounding = NOTE_FREQUENCIES[key % 12] * std::pow(2.0, key / 12 - 3);
      double written = 440.0 * std::pow(2.0, (notes[size_t(key)].note - 69) / 12.0);
      // Exports as before are written an octave low, at half the frequency, and are doubled for
      // the comparison.
      EXPECT_NEAR(written * (as_before ? 2 : 1), sounding, sounding * 1e-9) << "key " << key;
    }
    // Checked under both settings: the tom's key 30 stays note 45.
    EXPECT_EQ(NotesOf(file.tracks[DRUM_CHUNK]), (std::vector<NoteSpan>{{M, M + 60, 45, 100}}));
  }
}

// A track is one voice: a note that starts while the one before still sounds
// ends it there, as playback does, and every later event keeps its own tick.
TEST_F(MidiExportTest, AnOverlappedNoteEndsWhereTheNextStarts) {
  struct Record {
    int32_t x;
    int length, key;
  };
  // The spans read start, end, note and velocity. In the chain each note is cut where the next
  // begins, after two steps, but the last overlapping one keeps its full eight: from step 6 to 14,
  // which is M + 840. In the second case the long note is over at step 4 and does not come back
  // when the short one ends at step 6.
  struct Case {
    const char* why;
    std::vector<Record> records;
    std::vector<NoteSpan> notes;
  } cases[] = {
      {"the next note starts inside the one before",
       {{0, 8, 36}, {4, 8, 38}},
       {{M, M + 240, 60, 100}, {M + 240, M + 720, 62, 100}}},
      {"a short note inside a long one ends it for good",
       {{0, 16, 36}, {4, 2, 38}, {12, 2, 40}},
       {{M, M + 240, 60, 100}, {M + 240, M + 360, 62, 100}, {M + 720, M + 840, 64, 100}}},
      {"the same key again",
       {{0, 8, 36}, {4, 4, 36}},
       {{M, M + 240, 60, 100}, {M + 240, M + 480, 60, 100}}},
      {"touching notes stay as they are",
       {{0, 4, 36}, {4, 4, 38}},
       {{M, M + 240, 60, 100}, {M + 240, M + 480, 62, 100}}},
      {"a chain of overlaps does not push the notes after it",
       {{0, 8, 36}, {2, 8, 37}, {4, 8, 38}, {6, 8, 39}, {100, 1, 40}},
       {{M, M + 120, 60, 100},
        {M + 120, M + 240, 61, 100},
        {M + 240, M + 360, 62, 100},
        {M + 360, M + 840, 63, 100},
        {M + 6000, M + 6060, 64, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The cases share one song, so the records of the last one must go first.
    ResetSong(song_);
    for (const Record& r : c.records) AddRecord(song_, 1, r.x, r.length, r.key);
    SmfFile file = Export();
    const SmfTrack& track = file.tracks[MelodyChunk(1)];
    EXPECT_EQ(NotesOf(track), c.notes);
    EXPECT_EQ(CheckNotePairing(track), "");
  }
}

TEST_F(MidiExportTest, OverlapsWithPansAndPipiInEveryPass) {
  // The loop is steps 8 to 24. The record at step 0 lies before it and sounds once, the other two
  // in both passes.
  ResetSong(song_, 8, 24);
  song_.info.tracks[3].pipi = 1;
  AddRecord(song_, 3, 0, 12, 36, 200, 6);
  AddRecord(song_, 3, 8, 12, 38, 200, 0);    // crosses the loop start and lasts past the next
  AddRecord(song_, 3, 16, 12, 40, 200, 12);  // crosses the loop end: cut there
  SmfFile file = Export(2);
  const SmfTrack& track = file.tracks[MelodyChunk(3)];
  const int64_t pass = 16 * 60;
  // A note ended by the next one stops right at that start, without the 20 ticks of pipi: the
  // first at step 8, M + 480. The loop end is treated differently: the last note is cut at step
  // 24, M + 1440, and pipi then takes it back to M + 1420.
  EXPECT_EQ(NotesOf(track), (std::vector<NoteSpan>{{M, M + 480, 60, 100},
                                                   {M + 480, M + 960, 62, 100},
                                                   {M + 960, M + 1420, 64, 100},
                                                   {M + 480 + pass, M + 960 + pass, 62, 100},
                                                   {M + 960 + pass, M + 1420 + pass, 64, 100}}));
  EXPECT_EQ(CheckNotePairing(track), "");
  std::vector<int64_t> pan_ticks;
  for (const SmfEvent& e : track.events) {
    if (e.IsController(10)) pan_ticks.push_back(e.tick);
  }
  // The second pass opens with pan 0 after the first one closed with 12, so the change is written
  // again.
  EXPECT_EQ(pan_ticks, (std::vector<int64_t>{M, M + 480, M + 960, M + 480 + pass, M + 960 + pass}));
}

// 5,000,000 steps are 300,000,000 ticks, more than a four-byte delta holds.
TEST_F(MidiExportTest, NotesFarApartKeepTheirTicks) {
  // The largest four-byte delta is 268,435,455 ticks, so the gap of 300,000,000 cannot be written
  // as a single one.
  constexpr int32_t FAR = 5000000;
  // The 16 steps past FAR leave room for the last note, which would otherwise fall outside the
  // loop.
  ResetSong(song_, 0, FAR + 16);
  AddRecord(song_, 0, 0, 4, 36, 200, 6);
  AddRecord(song_, 0, FAR, 4, 45);
  AddRecord(song_, 8, 0, 1, 30);
  AddRecord(song_, 8, FAR, 1, 30);
  SmfFile file = Export(2);  // the reader refuses longer deltas
  // Both products are widened to 64 bits before the multiplication, like the ticks they are
  // compared with.
  const int64_t far = int64_t(FAR) * 60;
  const int64_t pass = int64_t(FAR + 16) * 60;
  // The ticks and pairs of the notes are fixed here, not the way in which the writer bridges the
  // gap. The gap occurs in each pass, between the notes at step 0 and at FAR.
  EXPECT_EQ(NotesOf(file.tracks[MelodyChunk(0)]),
            (std::vector<NoteSpan>{{M, M + 240, 60, 100},
                                   {M + far, M + far + 240, 69, 100},
                                   {M + pass, M + pass + 240, 60, 100},
                                   {M + pass + far, M + pass + far + 240, 69, 100}}));
  EXPECT_EQ(CheckNotePairing(file.tracks[MelodyChunk(0)]), "");
  // The drums have the same gap and are checked by their starts alone.
  std::vector<int64_t> drum_ticks;
  for (const NoteSpan& n : NotesOf(file.tracks[DRUM_CHUNK])) drum_ticks.push_back(n.on);
  EXPECT_EQ(drum_ticks, (std::vector<int64_t>{M, M + far, M + pass, M + pass + far}));
}

}  // namespace
