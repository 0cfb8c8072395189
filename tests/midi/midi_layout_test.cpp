// The fixed parts of the exported file, byte for byte.
#include <string>

#include "midi_test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Joins the parts in the order given, so that an expected chunk can mix raw event bytes with
// readable text.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The bare characters, with no length and no terminator: the length byte has to be written by hand
// in front of it.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST_F(MidiExportTest, HeaderAndConductorOfA44SongAtWait128) {
  TheMidiOptions().midi_title.clear();
  TheMidiOptions().midi_author.clear();
  Export();
  // The header's body is 6 bytes long: format 1, 11 chunks and a division of 240, which is 4 steps
  // of 60 ticks.
  EXPECT_EQ(Bytes(bytes_.begin(), bytes_.begin() + 14),
            (Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 11, 0, 240}));
  // The text's length of 24 covers the 22 letters and also the zero byte and the space after them,
  // which are no event of their own. The delta 0x85 0x50 is 5 x 128 + 80 = 720, three beats into
  // the four-beat lead-in. Those beats rush by at the small tempo, and the song's own tempo is set
  // one beat before the music starts at tick 960.
  Bytes conductor = Concat({
      {0x00, 0xFF, 0x51, 0x03, 0x00, 0x32, 0x00},  // 128 x 4 x 25 us
      {0x00, 0xFF, 0x01, 24},
      Text("Created with Kantiva 3"),
      {0x00, ' '},
      {0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8},
      {0x85, 0x50, 0xFF, 0x51, 0x03, 0x07, 0xD0, 0x00},  // tick 720: 128 x 4 x 1000 us
      {0x00, 0xFF, 0x2F, 0x00},
  });
  EXPECT_EQ(ChunkBody(CONDUCTOR), conductor);
  EXPECT_EQ(ChunkBody(1),
            Concat({{0x00, 0xFF, 0x03, 12}, Text("System Setup"), {0x00, 0xFF, 0x2F, 0x00}}));
  EXPECT_EQ(ChunkBody(1).size(), 20u);
}

TEST_F(MidiExportTest, TitleAndCopyrightPrecedeTheText) {
  TheMidiOptions().midi_title = "Song";
  TheMidiOptions().midi_author = "(C) Me";
  SmfFile file = Export();
  const auto& events = file.tracks[CONDUCTOR].events;
  // An ASSERT, because the lines below index up to event 3. Event 0 is the first tempo, so the
  // title is event 1.
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[1].meta_type, 0x03);
  EXPECT_EQ(events[1].Text(), "Song");
  EXPECT_EQ(events[2].meta_type, 0x02);
  EXPECT_EQ(events[2].Text(), "(C) Me");
  EXPECT_EQ(events[3].meta_type, 0x01);
}

TEST_F(MidiExportTest, DefaultOptions) {
  EXPECT_EQ(TheMidiOptions().midi_repeat, 1);
  EXPECT_FALSE(TheMidiOptions().midi_octave_as_written_before);
  // The last four characters of the 22 are left open; just the fixed beginning is compared.
  EXPECT_EQ(TheMidiOptions().midi_author.substr(0, 18), "(C) AUTHOR xxxxx, ");
  EXPECT_EQ(TheMidiOptions().midi_author.size(), 22u);
  // A program has seven bits, so 128 or more cannot be one. It tells the export to use the track's
  // waveform instead.
  for (uint8_t program : TheMidiOptions().midi_program) EXPECT_GE(program, 128);
}

// The default title's quote marks are real ones, in the options and in the file.
TEST_F(MidiExportTest, DefaultTitleCarriesQuoteMarks) {
  const std::string title = "Untitled Kantiva Symphony No. 1 1st Movement \"Zadadozu Dedoduzov\"";
  EXPECT_EQ(TheMidiOptions().midi_title, title);
  EXPECT_EQ(Export().tracks[CONDUCTOR].events[1].Text(), title);
  // The default kept by earlier runs in the settings file becomes today's.
  EXPECT_EQ(
      StoredMidiTitle("Untitled Kantiva Symphony No. 1 1st Movement &#34;Zadadozu Dedoduzov&#34;"),
      title);
  // The stored title is replaced when it equals the old default as a whole. The user's own title
  // keeps its escapes unchanged.
  EXPECT_EQ(StoredMidiTitle("A title of my own &#34;quoted&#34;"),
            "A title of my own &#34;quoted&#34;");
}

TEST_F(MidiExportTest, DivisionAndRealTempoFollowTheGrid) {
  struct Case {
    int beats, steps, wait;
    int division;
    int64_t real_tempo_tick;
    uint32_t fast_tempo, real_tempo;
  };
  // The division is steps x 60, the real tempo comes at (beats - 1) x division, and the tempos are
  // wait x steps x 25 and x 1000. For 3 beats of 6 steps at wait 100 that gives 360, 720, 15000
  // and 600000. In the last row just the real tempo, 16,800,000, passes the limit of 16,777,215.
  const Case cases[] = {
      {4, 4, 128, 240, 720, 12800, 512000},
      {3, 6, 100, 360, 720, 15000, 600000},
      {1, 4, 128, 240, 0, 12800, 512000},
      // A damaged file's measure of no beats: the real tempo from the start.
      {0, 4, 128, 240, 0, 12800, 512000},
      // Tempos past the 3-byte field are clamped to its maximum.
      {4, 16, 65535, 960, 2880, 0xFFFFFF, 0xFFFFFF},
      {4, 4, 4200, 240, 720, 420000, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.beats << " beats, wait " << c.wait);
    song_.info.beats_per_measure = uint8_t(c.beats);
    song_.info.steps_per_beat = uint8_t(c.steps);
    song_.info.wait = uint16_t(c.wait);
    SmfFile file = Export();
    EXPECT_EQ(file.division, c.division);
    std::vector<std::pair<int64_t, uint32_t>> tempos;
    for (const SmfEvent& e : file.tracks[CONDUCTOR].events) {
      if (e.meta_type == 0x51)
        tempos.push_back({e.tick, uint32_t(e.data[0]) << 16 | e.data[1] << 8 | e.data[2]});
    }
    // Exactly two tempos are expected, in this order. When both fall on tick 0 the real one must
    // come second, or the fast one would stay in force.
    EXPECT_EQ(tempos, (std::vector<std::pair<int64_t, uint32_t>>{
                          {0, c.fast_tempo}, {c.real_tempo_tick, c.real_tempo}}));
  }
}

TEST_F(MidiExportTest, EmptyMelodyTrackKeepsItsSetUp) {
  song_.info.tracks[2].freq = 1100;
  Export();
  // Controller 121 resets the channel, so it has to precede the expression and the bend, which it
  // would undo. The deltas add up to 16 ticks. The bend of 8292 is sent low bits first: 0x64 is
  // 100 and 0x40 is 64 x 128.
  Bytes expected = Concat({
      {0x00, 0xFF, 0x03, 13},
      Text("TRACK_3 empty"),
      {0x00, 0xB2, 121, 0},
      {0x04, 0xB2, 7, 100},
      {0x00, 0xB2, 91, 0},
      {0x00, 0xB2, 93, 0},
      {0x04, 0xB2, 11, 127},
      {0x04, 0xC2, 22},          // the track's waveform
      {0x04, 0xE2, 0x64, 0x40},  // 8192 + 100
      {0x00, 0xFF, 0x2F, 0x00},
  });
  EXPECT_EQ(ChunkBody(MelodyChunk(2)), expected);
}

TEST_F(MidiExportTest, FirstNoteOfATrackAtTick960) {
  AddRecord(song_, 0, 0, 4, 36, 200);  // middle C: note 60
  Export();
  // The delta 0x87 0x30 is 7 x 128 + 48 = 944: the set-up has already used 16 of the 960 ticks.
  // The note ends by a note-on of velocity 0, which lets running status save the status byte.
  Bytes expected = Concat({
      {0x00, 0xFF, 0x03, 7},
      Text("TRACK_1"),
      {0x00, 0xB0, 121, 0, 0x04, 0xB0, 7, 100, 0x00, 0xB0, 91, 0, 0x00, 0xB0, 93, 0},
      {0x04, 0xB0, 11, 127, 0x04, 0xC0, 0, 0x04, 0xE0, 0x00, 0x40},
      {0x87, 0x30, 0x90, 60, 100},  // 960 - 16
      {0x81, 0x70, 60, 0},          // 240 later, running status
      {0x00, 0xFF, 0x2F, 0x00},
  });
  EXPECT_EQ(ChunkBody(MelodyChunk(0)), expected);
}

TEST_F(MidiExportTest, ProgramComesFromTheOptionsOrTheWaveform) {
  song_.info.tracks[0].wave = 42;
  song_.info.tracks[1].wave = 42;
  TheMidiOptions().midi_program[0] = 128;
  TheMidiOptions().midi_program[1] = 5;
  SmfFile file = Export();
  auto program_of = [&](int t) {
    for (const SmfEvent& e : file.tracks[MelodyChunk(t)].events) {
      if ((e.status & 0xF0) == 0xC0) return int(e.data[0]);
    }
    // No program has this value, so a track without a program event fails the comparison.
    return -1;
  };
  EXPECT_EQ(program_of(0), 42);
  EXPECT_EQ(program_of(1), 5);
  // Nothing was set for this track: the default option falls back to its waveform, 33 after a
  // reset.
  EXPECT_EQ(program_of(3), 33);
}

// Frequencies and waveform numbers past their ranges (damaged files) must still
// give data bytes: the bend is held to its 14 bits, the program to 7.
TEST_F(MidiExportTest, SetUpValuesOutsideTheirRangesStayDataBytes) {
  struct Case {
    int freq, wave;
    int program, bend;
  };
  // The bend is 8192 + freq - 1000, so 9191 reaches the maximum of 16383 exactly and 65535 is held
  // there. The waveform keeps its low seven bits: 200 - 128 = 72.
  const Case cases[] = {{1000, 99, 99, 8192},
                        {0, 5, 5, 7192},
                        {9191, 5, 5, 16383},
                        {65535, 5, 5, 16383},
                        {1000, 200, 72, 8192}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "freq " << c.freq << " wave " << c.wave);
    song_.info.tracks[0].freq = uint16_t(c.freq);
    song_.info.tracks[0].wave = uint8_t(c.wave);
    SmfFile file = Export();
    int program = -1, bend = -1;
    for (const SmfEvent& e : file.tracks[MelodyChunk(0)].events) {
      if (e.status == 0xC0) program = e.data[0];
      if (e.status == 0xE0) bend = e.data[0] | e.data[1] << 7;
    }
    EXPECT_EQ(program, c.program);
    EXPECT_EQ(bend, c.bend);
  }
}

TEST_F(MidiExportTest, EmptyDrumTrackIsItsSetUpOnly) {
  Export();
  // The status 0xB9 is the drum channel. Unlike a melody track, this one sends no program and no
  // bend, has reverb at 80, and keeps its plain name when empty.
  Bytes expected = Concat({
      {0x00, 0xFF, 0x03, 5},
      Text("DRUMS"),
      {0x00, 0xFF, 0x21, 0x01, 0x00},
      {0x04, 0xB9, 121, 0, 0x04, 0xB9, 7, 100, 0x00, 0xB9, 91, 80, 0x04, 0xB9, 11, 127},
      {0x00, 0xFF, 0x2F, 0x00},
  });
  EXPECT_EQ(ChunkBody(DRUM_CHUNK), expected);
}

}  // namespace
