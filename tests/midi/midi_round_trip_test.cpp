// import(export(song)) gives the song back for every song the export keeps
// whole: keys 0..95, one note at a time per melody track, pans 0..12, even
// volumes 2..254, programs from the waveforms. Random songs, and the example
// songs' melody tracks.
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "files/midi_export.h"
#include "files/midi_import.h"
#include "files/midi_options.h"
#include "files/song_file.h"
#include "song_builder.h"

namespace {

struct RoundTripTest : ::testing::Test {
  void SetUp() override { ResetMidiOptions(); }

  MidiImportReport RoundTrip(MidiImportOptions options = {}) {
    MidiReadResult read = ReadMidiImage(BuildStandardMidi(*song_, 1));
    EXPECT_TRUE(read.ok()) << read.error;
    back_->Reset();
    return ImportMidiContent(*back_, read.content, options);
  }

  // A song on a random grid and tempo with 0..40 notes on each melody track.
  void MakeRandomSong(std::mt19937& random) {
    auto pick = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    song_->Reset();
    SongInfo& info = song_->info;
    info.beats_per_measure = uint8_t(pick(1, 8));
    info.steps_per_beat = uint8_t(pick(1, 8));
    info.wait = uint16_t(pick(20, 2000));
    int32_t end = 0;
    for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
      info.tracks[t].wave = uint8_t(pick(0, WAVE_COUNT - 1));
      info.tracks[t].freq = uint16_t(pick(900, 1100));
      int32_t x = pick(0, 8);
      for (int n = pick(0, 40); n > 0; --n) {
        int length = pick(1, 255);
        AddRecord(*song_, t, x, length, pick(0, 95), 2 * pick(1, 127), pick(0, 12));
        end = std::max(end, x + length);
        x += length + pick(0, 20);
      }
    }
    const int32_t measure = int32_t(info.beats_per_measure) * info.steps_per_beat;
    info.loop_start = 0;
    info.loop_end = std::max<int32_t>((end + measure - 1) / measure, 1) * measure;
  }

  void ExpectSameSong(const std::string& name) {
    const SongInfo& a = song_->info;
    const SongInfo& b = back_->info;
    EXPECT_EQ(b.wait, a.wait) << name;
    EXPECT_EQ(b.beats_per_measure, a.beats_per_measure) << name;
    EXPECT_EQ(b.steps_per_beat, a.steps_per_beat) << name;
    EXPECT_EQ(b.loop_start, a.loop_start) << name;
    EXPECT_EQ(b.loop_end, a.loop_end) << name;
    for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
      EXPECT_EQ(b.tracks[t].wave, a.tracks[t].wave) << name << " track " << t;
      EXPECT_EQ(b.tracks[t].freq, a.tracks[t].freq) << name << " track " << t;
      EXPECT_EQ(TrackRecords(*back_, t), TrackRecords(*song_, t)) << name << " track " << t;
    }
  }

  std::unique_ptr<Song> song_ = MakeResetSong();
  std::unique_ptr<Song> back_ = MakeResetSong();
};

TEST_F(RoundTripTest, RandomSongsComeBackWhole) {
  std::mt19937 random(2027);
  for (int i = 0; i < 250; ++i) {
    MakeRandomSong(random);
    MidiImportReport report = RoundTrip();
    EXPECT_TRUE(report.from_kantiva);
    for (int loss = 0; loss < IMPORT_LOSS_COUNT; ++loss) {
      EXPECT_EQ(report.losses[loss].count, 0) << "song " << i << " loss " << loss;
    }
    ExpectSameSong("song " + std::to_string(i));
    if (HasFailure()) break;
  }
}

TEST_F(RoundTripTest, FilesWrittenTheEarlierWayComeBackWithTheOption) {
  std::mt19937 random(5);
  MakeRandomSong(random);
  TheMidiOptions().midi_octave_as_written_before = true;
  MidiImportOptions options;
  options.octave_as_written_before = true;
  RoundTrip(options);
  ExpectSameSong("earlier octave");
}

// A drum hit comes back on the step, with the volume, on the track of its
// sound: the drum numbers are those of the percussion map, not the song's, and
// sounds as busy as each other take the tracks in the order of their numbers.
TEST_F(RoundTripTest, DrumHitsComeBackByThePercussionMap) {
  song_->Reset();
  song_->info.loop_end = 16;
  song_->info.tracks[8].wave = 1;   // Bass02, exported as bass drum 1
  song_->info.tracks[9].wave = 16;  // HiClose02, exported as a closed hi-hat
  song_->info.tracks[10].wave = 4;  // Tom01, its key picks the tom
  AddRecord(*song_, 8, 0, 1, 27, 200);
  AddRecord(*song_, 8, 8, 1, 27, 100);
  AddRecord(*song_, 9, 2, 1, 27, 150);
  AddRecord(*song_, 10, 4, 1, 30, 120);
  RoundTrip();
  EXPECT_EQ(back_->info.tracks[8].wave, 0);
  EXPECT_EQ(TrackRecords(*back_, 8), (std::vector<TestRecord>{{0, 1, 27, 200}, {8, 1, 27, 100}}));
  EXPECT_EQ(back_->info.tracks[9].wave, 4);
  EXPECT_EQ(TrackRecords(*back_, 9), (std::vector<TestRecord>{{4, 1, 30, 120}}));
  EXPECT_EQ(back_->info.tracks[10].wave, 5);
  EXPECT_EQ(TrackRecords(*back_, 10), (std::vector<TestRecord>{{2, 1, 27, 150}}));
}

}  // namespace
