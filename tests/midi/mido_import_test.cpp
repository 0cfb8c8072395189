// A file written by another program, python3-mido, with a chord, three tempos
// and a drum channel: what the import makes of it and its report, line by
// line. Skipped where python3-mido is not installed.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "files/midi_import.h"
#include "support/scratch_folder.h"
#include "support/song_fixture.h"

namespace {

constexpr const char* PYTHON = "/usr/bin/python3";

// 96 ticks a quarter, 3/4; a C major chord of a beat, a scale of eighths and
// a note far too low on channel 1; a bass note per beat on channel 2; hi-hat
// eighths, bass drum beats and a bongo on channel 10.
constexpr const char* WRITE_FILE = R"(
import sys, mido
Msg, Meta = mido.Message, mido.MetaMessage
song = mido.MidiFile(type=1, ticks_per_beat=96)
conductor = mido.MidiTrack()
conductor += [Meta('set_tempo', tempo=500000), Meta('time_signature', numerator=3, denominator=4),
              Meta('set_tempo', tempo=400000, time=576), Meta('set_tempo', tempo=300000, time=576)]
lead = mido.MidiTrack()
lead += [Msg('program_change', channel=0, program=80), Msg('control_change', channel=0, control=10, value=127)]
lead += [Msg('note_on', channel=0, note=n, velocity=100) for n in (60, 64, 67)]
lead += [Msg('note_off', channel=0, note=60, time=96), Msg('note_off', channel=0, note=64),
         Msg('note_off', channel=0, note=67)]
for n in (62, 64, 65, 67, 69, 71, 5):
    lead += [Msg('note_on', channel=0, note=n, velocity=80), Msg('note_off', channel=0, note=n, time=48)]
bass = mido.MidiTrack()
bass.append(Msg('program_change', channel=1, program=33))
for beat in range(6):
    bass += [Msg('note_on', channel=1, note=36, velocity=64), Msg('note_off', channel=1, note=36, time=96)]
drums = mido.MidiTrack()
drums += [Msg('note_on', channel=9, note=62, velocity=90), Msg('note_off', channel=9, note=62)]
for eighth in range(12):
    if eighth % 2 == 0:
        drums.append(Msg('note_on', channel=9, note=36, velocity=120))
    drums += [Msg('note_on', channel=9, note=42, velocity=70), Msg('note_off', channel=9, note=42, time=48)]
    if eighth % 2 == 0:
        drums.append(Msg('note_off', channel=9, note=36))
song.tracks += [conductor, lead, bass, drums]
song.save(sys.argv[1])
)";

bool MidoInstalled() {
  const std::string probe = std::string(PYTHON) + " -c 'import mido' >/dev/null 2>&1";
  return std::system(probe.c_str()) == 0;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(MidoImportTest, AFileOfAnotherWriterImportsAsItsReportSays) {
  if (!MidoInstalled()) GTEST_SKIP() << "python3-mido not installed";
  ScratchFolder folder;
  const std::string script = folder.File("write.py");
  std::ofstream(script) << WRITE_FILE;
  const std::string mid = folder.File("mido.mid");
  ASSERT_EQ(std::system((std::string(PYTHON) + " " + script + " " + mid).c_str()), 0);

  auto song = MakeResetSong();
  MidiImportReport report;
  ASSERT_TRUE(ImportMidi(*song, mid.c_str(), MidiImportOptions{}, report));
  EXPECT_EQ(
      Lines(ImportReportText(report)),
      (std::vector<std::string>{
          "Imported 33 notes on 4 melody tracks and 2 drum tracks.",
          "Grid: 3 beats per measure, 2 steps per beat; wait 250 ms.",
          "dropped 1 note, key outside 0..95 after the octave mapping: tick 384 channel 1 note 5",
          "dropped 1 note, percussion key without a drum sound: tick 0 channel 10 note 62",
          "not kept 2 tempo changes, the song has one tempo: tick 576 microseconds per quarter 400000; "
          "tick 1152 microseconds per quarter 300000",
      }));
  // The chord's top note stays on the stream's track, the others take spare ones.
  const std::vector<TestRecord> lead = TrackRecords(*song, 0);
  ASSERT_EQ(lead.size(), 7u);
  EXPECT_EQ(lead[0], (TestRecord{0, 2, 43, 200, 12}));
  EXPECT_EQ(lead[1], (TestRecord{2, 1, 38, 160, 12}));
  EXPECT_EQ(TrackRecords(*song, 2), (std::vector<TestRecord>{{0, 2, 40, 200, 12}}));
  EXPECT_EQ(TrackRecords(*song, 3), (std::vector<TestRecord>{{0, 2, 36, 200, 12}}));
  EXPECT_EQ(song->info.tracks[0].wave, 30);  // a synth lead: the pulse row
  EXPECT_EQ(song->info.tracks[1].wave, 10);  // a bass: the triangle row
  EXPECT_EQ(TrackRecords(*song, 1).size(), 6u);
  EXPECT_EQ(TrackRecords(*song, 1)[1], (TestRecord{2, 2, 12, 128}));
  EXPECT_EQ(song->info.tracks[8].wave, 5);  // the hi-hat, busiest
  EXPECT_EQ(TrackRecords(*song, 8).size(), 12u);
  EXPECT_EQ(song->info.tracks[9].wave, 0);
  EXPECT_EQ(TrackRecords(*song, 9)[1], (TestRecord{2, 1, 27, 240}));
}

}  // namespace
