// kantiva-cli import as a user runs it: the example songs' exports come back
// as the songs, the report on stderr and as JSON, damaged files and FIFOs
// refused with the reason.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "files/song_file.h"
#include "midi_bytes.h"
#include "support/cli_path.h"
#include "support/scratch_folder.h"
#include "support/song_fixture.h"

namespace {

namespace fs = std::filesystem;

class CliImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(CliPath())) GTEST_SKIP() << "kantiva-cli not built";
  }

  int Run(const std::string& arguments) {
    const std::string command = "timeout 60 " + CliPath().string() + " " + arguments + " >" +
                                folder.File("out") + " 2>" + folder.File("err");
    const int status = std::system(command.c_str());
    out = ReadFileText(folder.File("out"));
    err = ReadFileText(folder.File("err"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::unique_ptr<Song> LoadSong(const std::string& path) {
    auto song = MakeResetSong();
    EXPECT_TRUE(Load(*song, path.c_str())) << path;
    return song;
  }

  ScratchFolder folder;
  std::string out;
  std::string err;
};

// The drum hits as (step, volume), whatever track or sound they are on, with
// the volume as the export keeps it: halved into the velocity.
std::multiset<std::pair<int32_t, int>> DrumHits(const Song& song) {
  std::multiset<std::pair<int32_t, int>> hits;
  for (int t = MELODY_TRACK_COUNT; t < TRACK_COUNT; ++t) {
    for (const Note* r = song.info.tracks[t].first; r; r = r->next) {
      if (r->key != NO_CHANGE && r->volume >= 2 && r->volume <= 254)
        hits.insert({r->x, r->volume & ~1});
    }
  }
  return hits;
}

// A melody track as its export carries it: pan/volume events and notes of
// volume 0 or 1 (velocity 0, a note-off) are not written, a volume is halved
// into the velocity, a note without one takes the one before, and a pan
// stays until the next.
std::vector<TestRecord> WhatTheExportKeeps(const Song& song, int track) {
  std::vector<TestRecord> kept;
  int velocity = 100;
  uint8_t pan = NO_CHANGE;
  for (const Note* r = song.info.tracks[track].first; r; r = r->next) {
    if (r->key == NO_CHANGE) continue;
    if (r->pan != NO_CHANGE) pan = r->pan;
    if (r->volume != NO_CHANGE) velocity = r->volume / 2;
    if (velocity == 0) continue;
    kept.push_back({r->x, r->length, r->key, uint8_t(velocity * 2), pan});
  }
  return kept;
}

TEST_F(CliImportTest, TheExampleSongsComeBackFromTheirExports) {
  for (const char* name : {"01-chiptune-loop", "02-drum-groove", "03-slow-piece"}) {
    const std::string song_path =
        fs::absolute(fs::path("examples") / (std::string(name) + ".kan")).string();
    const std::string mid = folder.File(std::string(name) + ".mid");
    const std::string back_path = folder.File(std::string(name) + ".kan");
    ASSERT_EQ(Run("midi " + song_path + " -o " + mid), 0) << err;
    ASSERT_EQ(Run("import " + mid + " -o " + back_path), 0) << err;
    EXPECT_NE(err.find("(a Kantiva export)"), std::string::npos) << name << ": " << err;
    auto song = LoadSong(song_path);
    auto back = LoadSong(back_path);
    EXPECT_EQ(back->info.wait, song->info.wait) << name;
    EXPECT_EQ(back->info.beats_per_measure, song->info.beats_per_measure) << name;
    EXPECT_EQ(back->info.steps_per_beat, song->info.steps_per_beat) << name;
    for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
      EXPECT_EQ(back->info.tracks[t].wave, song->info.tracks[t].wave) << name << " track " << t;
      EXPECT_EQ(TrackRecords(*back, t), WhatTheExportKeeps(*song, t)) << name << " track " << t;
    }
    EXPECT_EQ(DrumHits(*back), DrumHits(*song)) << name;
  }
}

TEST_F(CliImportTest, TheReportGoesToStderrAndAsJsonToStdout) {
  Bytes melody;
  Append(melody, At(0, {0x90, 60, 100}));
  Append(melody, At(480, {0x80, 60, 0}));
  Append(melody, At(0, {0x90, 10, 100}));
  Append(melody, At(480, {0x80, 10, 0}));
  const std::string mid = folder.File("in.mid");
  WriteFileBytes(mid, MidiFile(0, 480, {melody}));
  const std::string kan = folder.File("in.kan");
  ASSERT_EQ(Run("import " + mid + " -o " + kan + " --report --steps-per-beat 2"), 0) << err;
  EXPECT_EQ(
      err,
      "Imported 1 note on 1 melody track and 0 drum tracks.\n"
      "Grid: 4 beats per measure, 2 steps per beat; wait 250 ms.\n"
      "dropped 1 note, key outside 0..95 after the octave mapping: tick 480 channel 1 note 10\n");
  EXPECT_TRUE(out.starts_with("{\"notes_imported\": 1, \"melody_tracks\": 1, ")) << out;
  auto song = LoadSong(kan);
  EXPECT_EQ(TrackRecords(*song, 0), (std::vector<TestRecord>{{0, 2, 36, 200}}));
}

TEST_F(CliImportTest, RefusesWhatItCannotReadSayingWhy) {
  const std::string fifo = folder.File("pipe.mid");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string format_2 = folder.File("format2.mid");
  WriteFileBytes(format_2, MidiFile(2, 480, {{}}));
  const std::string truncated = folder.File("cut.mid");
  WriteFileBytes(truncated, MidiFile(1, 480, {At(0, {0x90, 60})}));
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {fifo, "Load Error: Couldn't access file. (" + fifo + ": it is not a regular file)"},
      {format_2, "Load Error: The file is corrupt or in an invalid format. (" + format_2 +
                     ": format 2 (independent sequences) is not imported)"},
      // The End of Track's bytes are read as the note's velocity and a delta.
      {truncated, "Load Error: The file is corrupt or in an invalid format. (" + truncated +
                      ": at byte 29: the track ends inside an event)"},
  };
  const std::string kan = folder.File("never.kan");
  for (const auto& c : cases) {
    EXPECT_EQ(Run("import " + c.arguments + " -o " + kan), 1) << c.arguments;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(kan)) << c.arguments;
  }
  EXPECT_EQ(Run("import " + format_2), 1);
  EXPECT_NE(err.find("usage: kantiva-cli import IN.mid -o OUT.kan"), std::string::npos) << err;
  EXPECT_EQ(Run("import " + format_2 + " -o " + kan + " --steps-per-beat 0"), 1);
  EXPECT_NE(err.find("--steps-per-beat takes a number from 1 to 127"), std::string::npos) << err;
}

}  // namespace
