// The import's rules on small files written byte by byte: the grid, the wait,
// the keys, volumes and pans, chords over spare tracks, the drums, and the
// report of all that could not be kept.
#include "files/midi_import.h"

#include <memory>

#include <gtest/gtest.h>

#include "midi_bytes.h"
#include "support/song_fixture.h"

namespace {

// One song serves a whole test, and each call of Import wipes it before filling it again. A test
// may therefore import several files in turn, but it must check the song before the next call.
class MidiImportTest : public ::testing::Test {
 protected:
  // The parse result is checked with EXPECT because gtest's ASSERT macros need a function
  // returning void. After a failed parse the import still runs on whatever content was read, so
  // later failures in the same test may only be echoes of the first.
  MidiImportReport Import(const Bytes& file, MidiImportOptions options = {}) {
    song_->Reset();
    MidiReadResult read = ReadMidiImage(file);
    EXPECT_TRUE(read.ok()) << read.error;
    return ImportMidiContent(*song_, read.content, options);
  }
  std::unique_ptr<Song> song_ = MakeResetSong();
};

// A note of `length` ticks after `delta` ticks on a channel (0..15).
Bytes NoteEvents(uint32_t delta, int channel, int note, int velocity, uint32_t length) {
  // The second delta counts from the note-on, so a following call with delta 0 starts exactly
  // where this note ends. Channels here are the wire's 0..15, while the report counts from 1:
  // channel 1 here is channel 2 there.
  Bytes out = At(delta, {uint8_t(0x90 + channel), uint8_t(note), uint8_t(velocity)});
  Append(out, At(length, {uint8_t(0x80 + channel), uint8_t(note), 0}));
  return out;
}

// Notes of one tick at the given ticks on channel 0.
Bytes NotesAt(std::initializer_list<uint32_t> ticks) {
  Bytes out;
  // The tick of the last note-off written, from which the next delta is counted.
  uint32_t now = 0;
  for (uint32_t tick : ticks) {
    // The subtraction is unsigned, so the ticks must rise, each by at least one. For {0, 480} the
    // deltas before the note-ons are 0 and 479, the missing tick being the length of the first
    // note.
    Append(out, NoteEvents(tick - now, 0, 60, 100, 1));
    now = tick + 1;
  }
  return out;
}

// One file and the grid expected from it. A forced value of 0 leaves the choice of steps to the
// import, and wait is the length of one step in milliseconds.
struct TimingCase {
  const char* name;
  Bytes conductor;
  std::initializer_list<uint32_t> onsets;
  int forced_steps_per_beat;
  int beats_per_measure;
  int steps_per_beat;
  int wait;
};

TEST_F(MidiImportTest, ChoosesTheGridAndTheWaitFromTheFile) {
  const Bytes tempo_100 = TempoEvent(0, 600000);  // 100 quarter notes a minute
  Bytes three_four = TempoEvent(0, 600000);
  // The denominator is given as a power of two: 2 stands for quarters, and the 3 in the next
  // signature for eighths.
  Append(three_four, TimeSignatureEvent(0, 3, 2));
  Bytes six_eight = TempoEvent(0, 600000);
  Append(six_eight, TimeSignatureEvent(0, 6, 3));
  // The coarsest grid wins on which each onset lies within an eighth of a step. With 480 ticks a
  // beat a sixteenth is 120 ticks and may be missed by 15, so 135 fits and 136 does not. Sevenths
  // then put a step at about 137.1. The wait is the beat's time over the steps: 600 / 7 rounds to
  // 86. In 6/8 the beat is an eighth of 240 ticks, hence 300 ms.
  const TimingCase cases[] = {
      {"quarter notes: one step a beat", tempo_100, {0, 480, 960}, 0, 4, 1, 600},
      {"eighths", tempo_100, {0, 240, 480}, 0, 4, 2, 300},
      {"triplets", tempo_100, {0, 160, 320}, 0, 4, 3, 200},
      {"sixteenths", tempo_100, {0, 120, 600}, 0, 4, 4, 150},
      {"an onset within an eighth of a step", tempo_100, {0, 135}, 0, 4, 4, 150},
      {"an onset just past an eighth of a sixteenth: sevenths", tempo_100, {0, 136}, 0, 4, 7, 86},
      {"thirty-seconds", tempo_100, {0, 60, 180}, 0, 4, 8, 75},
      {"an eighth of a beat off is still on the beat", tempo_100, {0, 60, 420}, 0, 4, 1, 600},
      {"nothing fits: the finest", tempo_100, {0, 30, 100}, 0, 4, 8, 75},
      {"forced", tempo_100, {0, 30, 100}, 6, 4, 6, 100},
      {"no tempo: 120 a minute", {}, {0, 240}, 0, 4, 2, 250},
      {"3/4", three_four, {0, 480}, 0, 3, 1, 600},
      {"6/8 counts eighths", six_eight, {0, 240, 480}, 0, 6, 1, 300},
  };
  for (const TimingCase& row : cases) {
    MidiImportOptions options;
    options.steps_per_beat = row.forced_steps_per_beat;
    MidiImportReport report =
        Import(MidiFile(1, 480, {row.conductor, NotesAt(row.onsets)}), options);
    EXPECT_EQ(song_->info.beats_per_measure, row.beats_per_measure) << row.name;
    EXPECT_EQ(song_->info.steps_per_beat, row.steps_per_beat) << row.name;
    EXPECT_EQ(song_->info.wait, row.wait) << row.name;
    // A row has at most one tempo event, and the one that sets the wait must not count as a loss.
    EXPECT_EQ(report.Lost(ImportLoss::TEMPO_CHANGE), 0) << row.name;
  }
}

TEST_F(MidiImportTest, LaterTempoChangesAreNamedNotKept) {
  // The deltas put the five tempos at ticks 0, 0, 960, 1440 and 1920. Those at 960 and 1920 differ
  // from the tempo before them, which gives two losses, and the wait stays at the first tempo's
  // 500 ms.
  Bytes conductor = TempoEvent(0, 500000);
  Append(conductor, TempoEvent(0, 500000));
  Append(conductor, TempoEvent(960, 400000));
  Append(conductor, TempoEvent(480, 400000));  // the same again is no change
  Append(conductor, TempoEvent(480, 300000));
  MidiImportReport report = Import(MidiFile(1, 480, {conductor, NotesAt({0, 480})}));
  EXPECT_EQ(song_->info.wait, 500);
  ASSERT_EQ(report.Lost(ImportLoss::TEMPO_CHANGE), 2);
  // The examples carry absolute ticks, not the deltas of the file.
  EXPECT_EQ(report.losses[int(ImportLoss::TEMPO_CHANGE)].first[0].tick, 960);
  EXPECT_EQ(report.losses[int(ImportLoss::TEMPO_CHANGE)].first[1].tick, 1920);
}

// The fields of a record read step, length in steps, key, volume and pan. The expected lists in
// these tests rely on that order.
std::vector<TestRecord> Records(const Song& song, int track) { return TrackRecords(song, track); }

TEST_F(MidiImportTest, KeysVolumesAndPansAreTheInverseOfTheExport) {
  // The notes follow each other without gaps, so they start on steps 0 to 5. A controller written
  // with delta 0 falls between two notes and applies from the next one on.
  Bytes melody;
  Append(melody, NoteEvents(0, 0, 60, 100, 480));   // middle C: key 36
  Append(melody, At(0, {0xB0, 10, 1}));             // pan 0
  Append(melody, NoteEvents(0, 0, 24, 1, 480));     // key 0, volume 2
  Append(melody, At(0, {0xB0, 10, 70}));            // nearest to pan 7's 74
  Append(melody, At(0, {0xB0, 7, 50}));             // half the channel volume
  Append(melody, NoteEvents(0, 0, 119, 127, 480));  // key 95
  Append(melody, At(0, {0xB0, 11, 0}));             // expression off: silent
  Append(melody, NoteEvents(0, 0, 120, 100, 480));  // key 96: dropped
  Append(melody, NoteEvents(0, 0, 23, 100, 480));   // key -1: dropped
  Append(melody, NoteEvents(0, 0, 61, 100, 480));
  MidiImportReport report = Import(MidiFile(1, 480, {{}, melody}));
  // A key is the note less 24 and a volume twice the velocity, scaled by the channel volume over
  // its usual 100: 127 x 2 x 50 / 100 = 127. Controller 70 lies 4 from pan 7's value and 6 from
  // pan 6's 64. Steps 3 and 4 stay empty, as a dropped note does not pull the later ones forward.
  // Before the first pan controller a record holds NO_CHANGE.
  EXPECT_EQ(
      Records(*song_, 0),
      (std::vector<TestRecord>{
          {0, 1, 36, 200, NO_CHANGE}, {1, 1, 0, 2, 0}, {2, 1, 95, 127, 7}, {5, 1, 37, 0, 7}}));
  EXPECT_EQ(report.Lost(ImportLoss::KEY_OUT_OF_RANGE), 2);
  // The note silenced by expression is among the four: it is kept with volume 0, not dropped.
  EXPECT_EQ(report.notes_imported, 4);

  MidiImportOptions earlier;
  // Under this option note 60 becomes key 48 instead of 36, one octave up.
  earlier.octave_as_written_before = true;
  Import(MidiFile(1, 480, {{}, NoteEvents(0, 0, 60, 100, 480)}), earlier);
  EXPECT_EQ(Records(*song_, 0), (std::vector<TestRecord>{{0, 1, 48, 200, NO_CHANGE}}));
}

TEST_F(MidiImportTest, ChordsSpreadOverSpareTracksThenAreTrimmedOrDropped) {
  // A three-note chord on channel 1, then one note alone; channel 2 a melody.
  Bytes chord{0x00, 0x90, 67, 100, 0x00, 64, 100, 0x00, 60, 100};
  // The three note-ons share tick 0, the last two by running status. These note-offs share tick
  // 480, so the chord is exactly one step long.
  Append(chord, At(480, {0x80, 60, 0}));
  Append(chord, At(0, {0x80, 64, 0}));
  Append(chord, At(0, {0x80, 67, 0}));
  Append(chord, NoteEvents(0, 0, 72, 100, 480));
  Append(chord, NoteEvents(0, 0, 74, 100, 480));
  Bytes other = NoteEvents(0, 1, 50, 100, 960);
  MidiImportReport report = Import(MidiFile(1, 480, {{}, chord, other}));
  // Note 67 stays on the channel's own track together with the later single notes. The other two,
  // 64 and 60, go to tracks 2 and 3, behind track 1, which belongs to the second channel.
  EXPECT_EQ(Records(*song_, 0),
            (std::vector<TestRecord>{{0, 1, 43, 200}, {1, 1, 48, 200}, {2, 1, 50, 200}}));
  EXPECT_EQ(Records(*song_, 1), (std::vector<TestRecord>{{0, 2, 26, 200}}));
  EXPECT_EQ(Records(*song_, 2), (std::vector<TestRecord>{{0, 1, 40, 200}}));
  EXPECT_EQ(Records(*song_, 3), (std::vector<TestRecord>{{0, 1, 36, 200}}));
  EXPECT_EQ(report.melody_tracks, 4);

  // Eight busy channels leave no spare track: a chord note on a taken step
  // is dropped, a note that starts under a longer one ends it there.
  Bytes busy;
  // Seven channels of five notes each, played one after another, take seven of the eight melody
  // tracks. The crowded channel gets the last one.
  for (int ch = 1; ch < 8; ++ch) {
    for (int k = 0; k < 5; ++k) Append(busy, NoteEvents(0, ch, 60 + k, 100, 480));
  }
  // Note 67 lasts from tick 0 to 960, 64 from 0 to 480, and 72 from 480 to 960. Note 64 wants the
  // step that 67 has already taken, and 72 starts halfway through 67.
  Bytes crowded{0x00, 0x90, 67, 100, 0x00, 64, 100};
  Append(crowded, At(480, {0x80, 64, 0}));
  Append(crowded, At(0, {0x90, 72, 100}));
  Append(crowded, At(480, {0x80, 67, 0}));
  Append(crowded, At(0, {0x80, 72, 0}));
  report = Import(MidiFile(1, 480, {{}, busy, crowded}));
  EXPECT_EQ(report.Lost(ImportLoss::CHORD_NO_SPARE_TRACK), 1);
  EXPECT_EQ(report.Lost(ImportLoss::CHORD_TRIMMED), 1);
  // Note 67 was two steps long and now ends after one, where 72 begins. Note 64 has left no
  // record.
  EXPECT_EQ(Records(*song_, 7), (std::vector<TestRecord>{{0, 1, 43, 200}, {1, 1, 48, 200}}));
}

TEST_F(MidiImportTest, StreamsGoToTracksBusiestFirstAndANinthIsDropped) {
  Bytes notes;
  for (int ch = 0; ch < 11; ++ch) {
    // Wire channel 9 is the drum channel and would not compete for a melody track.
    if (ch == 9) continue;
    // Channel ch gets ch + 1 notes, so no two channels are equally busy and the order is fixed.
    for (int k = 0; k <= ch; ++k) Append(notes, NoteEvents(0, ch, 60, 100, 480));
  }
  MidiImportReport report = Import(MidiFile(0, 480, {notes}));
  // Channel 11 (eleven notes) first, channel 10 is the drums, channels 1 and 2 find no track.
  EXPECT_EQ(TrackRecords(*song_, 0).size(), 11u);
  EXPECT_EQ(TrackRecords(*song_, 7).size(), 3u);
  // The loss counts notes, not channels: one from the first channel and two from the second.
  EXPECT_EQ(report.Lost(ImportLoss::NO_MELODY_TRACK), 3);
  // The first channel's note comes earlier in the file, yet the second channel's is listed first,
  // so these examples do not follow the ticks.
  EXPECT_EQ(report.losses[int(ImportLoss::NO_MELODY_TRACK)].first[0].channel, 2);
}

TEST_F(MidiImportTest, ProgramsPickWaveformsAndTheRestIsCounted) {
  Bytes melody = At(0, {0xC0, 33});   // electric bass: triangle row
  Append(melody, At(0, {0xC1, 81}));  // sawtooth lead: pulse row
  Append(melody, NoteEvents(0, 0, 60, 100, 480));
  Append(melody, NoteEvents(0, 1, 60, 100, 480));
  Append(melody, NoteEvents(0, 1, 60, 100, 480));
  Append(melody, At(0, {0xC1, 0}));        // not kept
  // The low seven bits come first: 0x50 x 128 is 10240, well off the centre of 8192.
  Append(melody, At(0, {0xE1, 0, 0x50}));  // a bend: not kept
  MidiImportReport report = Import(MidiFile(0, 480, {melody}));
  EXPECT_EQ(song_->info.tracks[0].wave, 30);
  EXPECT_EQ(song_->info.tracks[1].wave, 10);
  // The programs set before the notes chose the waveforms and are not losses. The one sent to the
  // second channel after its notes is.
  EXPECT_EQ(report.Lost(ImportLoss::PROGRAM_CHANGE), 1);
  EXPECT_EQ(report.Lost(ImportLoss::PITCH_BEND), 1);
}

TEST_F(MidiImportTest, DrumsTakeOneSoundPerTrackTheBusiestEight) {
  struct Hits {
    int key;
    int count;
    int first_beat;
  };
  // Nine sounds (the two toms are one sound, Tom01, keyed by pitch), and a
  // bongo the bank has nothing for; one sound per chunk, a hit per beat.
  const Hits hits[] = {{36, 9, 0}, {38, 8, 0}, {42, 7, 0}, {46, 6, 0}, {49, 5, 0}, {51, 4, 0},
                       {39, 3, 0}, {41, 1, 0}, {50, 1, 1}, {76, 1, 0}, {62, 2, 0}};
  // The chunks are put together by hand, one for each row of the table, so the header must
  // announce the same number of them.
  Bytes file = HeaderChunk(1, int(std::size(hits)), 480);
  for (const Hits& h : hits) {
    Bytes events;
    // A delta of 470 and a length of 10 put the hits of one sound exactly a beat apart.
    for (int k = 0; k < h.count; ++k)
      Append(events, NoteEvents(k == 0 ? 480 * h.first_beat : 470, 9, h.key, 100, 10));
    // The ninth hit starts at tick 3840 and ends at 3850, where this one starts. Ten ticks off the
    // beat still round to step 8, so it collides with the ninth.
    if (h.key == 36) Append(events, NoteEvents(0, 9, 36, 90, 10));  // twice on one step
    Append(events, EndOfTrack());
    Append(file, TrackChunk(events));
  }
  MidiImportReport report = Import(file);
  // The sounds are in order of their hits. The two toms count together as two, which puts them
  // ahead of the wood block's single hit and on the last drum track.
  const int waves[8] = {0, 2, 5, 6, 7, 22, 36, 4};
  for (int d = 0; d < 8; ++d)
    EXPECT_EQ(song_->info.tracks[8 + d].wave, waves[d]) << "drum track " << d;
  // Both toms share this track and keep their pitches apart by key, 12 for note 41 and 50 for note
  // 50.
  EXPECT_EQ(Records(*song_, 15), (std::vector<TestRecord>{{0, 1, 12, 200}, {1, 1, 50, 200}}));
  EXPECT_EQ(Records(*song_, 8).size(), 9u);
  EXPECT_EQ(Records(*song_, 8)[0], (TestRecord{0, 1, 27, 200}));
  EXPECT_EQ(report.Lost(ImportLoss::NO_DRUM_TRACK), 1);  // the wood block
  EXPECT_EQ(report.Lost(ImportLoss::NO_DRUM_SOUND), 2);  // the bongos
  EXPECT_EQ(report.Lost(ImportLoss::DRUM_SAME_STEP), 1);
  EXPECT_EQ(report.drum_tracks, 8);
  EXPECT_EQ(report.melody_tracks, 0);
}

TEST_F(MidiImportTest, TheReportSaysWhatWasLostLineByLine) {
  Bytes conductor = TempoEvent(0, 500000);
  Append(conductor, TempoEvent(1920, 250000));
  Bytes melody;
  // Notes 10 to 14 start at ticks 0, 480, 960, 1440 and 1920. Less 24 they are all negative keys,
  // so five are dropped, more than the three examples a report line shows.
  for (int k = 0; k < 5; ++k) Append(melody, NoteEvents(k ? 470 : 0, 0, 10 + k, 100, 10));
  // This lands on tick 2400 and is the last event, so the note is closed at the tick where it
  // starts. It still counts as the one note imported.
  Append(melody, At(470, {0x90, 60, 100}));  // never ended
  MidiImportReport report = Import(MidiFile(1, 480, {conductor, melody}));
  // The values listed are note numbers as they stand in the file, not keys. The dots mark examples
  // left out, and the tempo line names no channel.
  EXPECT_EQ(
      ImportReportText(report),
      "Imported 1 note on 1 melody track and 0 drum tracks.\n"
      "Grid: 4 beats per measure, 1 steps per beat; wait 500 ms.\n"
      "dropped 5 notes, key outside 0..95 after the octave mapping: tick 0 channel 1 note 10; "
      "tick 480 channel 1 note 11; tick 960 channel 1 note 12; ...\n"
      "trimmed 1 note, no note-off, ended at the last event: tick 2400 channel 1 note 60\n"
      "not kept 1 tempo change, the song has one tempo: tick 1920 microseconds per quarter 250000\n");
  // The JSON has the same losses in the same order. It leaves the cut examples to be seen from
  // count against the length of first, and it writes channel 0 for the tempo change, which belongs
  // to no channel.
  EXPECT_EQ(
      ImportReportJson(report),
      "{\"notes_imported\": 1, \"melody_tracks\": 1, \"drum_tracks\": 0, \"from_kantiva\": false, "
      "\"beats_per_measure\": 4, \"steps_per_beat\": 1, \"wait\": 500, \"losses\": ["
      "{\"reason\": \"key_out_of_range\", \"action\": \"dropped\", \"count\": 5, \"first\": ["
      "{\"tick\": 0, \"channel\": 1, \"value\": 10}, {\"tick\": 480, \"channel\": 1, \"value\": 11}, "
      "{\"tick\": 960, \"channel\": 1, \"value\": 12}]}, "
      "{\"reason\": \"never_ended\", \"action\": \"trimmed\", \"count\": 1, \"first\": ["
      "{\"tick\": 2400, \"channel\": 1, \"value\": 60}]}, "
      "{\"reason\": \"tempo_change\", \"action\": \"not kept\", \"count\": 1, \"first\": ["
      "{\"tick\": 1920, \"channel\": 0, \"value\": 250000}]}]}\n");
}

}  // namespace
