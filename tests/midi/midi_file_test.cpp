// Writing the file: atomic replacement, the failure message, and a whole busy
// song read back by the independent reader.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/atomic_file.h"
#include "base/interruption.h"
#include "base/message_box.h"
#include "files/midi_export.h"
#include "midi_test_support.h"
#include "shell/file_messages.h"
#include "support/small_disk.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

// Keeps each message as "text|caption", so a test can count them and compare both parts in one go.
struct RecordingSink : MessageSink {
  int Show(const void*, std::string_view text, std::string_view caption, unsigned) override {
    shown.push_back(std::string(text) + "|" + std::string(caption));
    return MSG_RESULT_OK;
  }
  std::vector<std::string> shown;
};

class MidiFileTest : public MidiExportTest {
 protected:
  void SetUp() override {
    MidiExportTest::SetUp();
    // The process id keeps test programs running side by side out of each other's folder. Tests in
    // one process share the name, so TearDown has to empty it.
    dir_ = fs::temp_directory_path() / ("kantiva-midi-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    previous_ = SetMessageSink(&sink_);
  }
  void TearDown() override {
    // sink_ is a member of this fixture and dies with it, so it must be uninstalled first.
    SetMessageSink(previous_);
    fs::remove_all(dir_);
  }
  // A file that cannot be opened reads as empty, which a comparison with expected bytes then
  // shows.
  static std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
  RecordingSink sink_;
  MessageSink* previous_ = nullptr;
};

TEST_F(MidiFileTest, WritesTheBuiltFileAndReplacesAnOldOne) {
  AddRecord(song_, 0, 0, 4, 36);
  fs::path path = dir_ / "out.mid";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // export. Being longer than the export, it would leave a tail if the file were overwritten in
  // place.
  std::ofstream(path) << "an older and much longer file than the export will be ........";
  ASSERT_TRUE(ShowFileResult(ExportMidi(song_, path.c_str(), 2)));
  EXPECT_EQ(ReadAll(path), BuildStandardMidi(song_, 2));
  EXPECT_TRUE(sink_.shown.empty());
  // A single entry means that no temporary file was left beside the result.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(MidiFileTest, FailureShowsTheMessageAndLeavesNoFile) {
  fs::path path = dir_ / "missing-folder" / "out.mid";
  EXPECT_FALSE(ShowFileResult(ExportMidi(song_, path.c_str(), 1)));
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0], "Couldn't access file.\n" + path.string() + ": the folder " +
                                (dir_ / "missing-folder").string() +
                                " does not exist|Export Failed");
  EXPECT_FALSE(fs::exists(path));

  fs::path locked = dir_ / "locked";
  fs::create_directories(locked);
  // Ownership is handed over before the write permission goes, so the folder belongs to the user
  // the export runs as. Root is not held back by permission bits, which is why the export cannot
  // be run as root here.
  GiveToUnprivilegedUser(dir_);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  RunUnprivileged([&] {
    EXPECT_FALSE(ShowFileResult(ExportMidi(song_, (locked / "out.mid").c_str(), 1)));
    EXPECT_TRUE(fs::is_empty(locked));
  });
  // Write permission must come back, or TearDown might not be able to remove the folder.
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(MidiFileTest, BusySongIsWellFormedAndEveryMelodyNotePairs) {
  ResetSong(song_, 32, 96);
  for (int t = 0; t < 8; ++t) {
    song_.info.tracks[t].pipi = t == 5;
    // Notes start 3 to 5 steps apart and last 1 to 5, so some run into the next: on track 0 the
    // note at step 3 lasts 4 steps, past the start at step 6. Records from step 96 on lie beyond
    // the loop end.
    for (int32_t x = t; x < 120; x += 3 + t % 3) {
      int key = 24 + (x * 7 + t * 5) % 48;
      int volume = x % 5 == 0 ? NO_CHANGE : 40 + x % 200;
      int pan = x % 4 == 0 ? x % 13 : NO_CHANGE;
      AddRecord(song_, t, x, 1 + (x + t) % 5, x % 11 == 0 ? NO_CHANGE : key, volume, pan);
    }
  }
  for (int d = 0; d < 8; ++d) {
    for (int32_t x = d % 2; x < 120; x += 2 + d) AddRecord(song_, 8 + d, x, 1, 10 + x % 50, 30 + x);
  }
  fs::path path = dir_ / "busy.mid";
  ASSERT_TRUE(ShowFileResult(ExportMidi(song_, path.c_str(), 4)));
  SmfFile file = ReadSmf(ReadAll(path));
  ASSERT_EQ(file.error, "");
  EXPECT_EQ(file.format, 1);
  ASSERT_EQ(file.tracks.size(), 11u);
  for (int t = 0; t < 8; ++t) {
    SCOPED_TRACE(t);
    const SmfTrack& track = file.tracks[MelodyChunk(t)];
    EXPECT_EQ(CheckNotePairing(track), "");
    size_t notes = NotesOf(track).size();
    EXPECT_GT(notes, 20u);
    for (const SmfEvent& e : track.events) {
      // Status 0xFF marks a meta event, which has no channel.
      if (e.status != 0xFF) {
        EXPECT_EQ(e.Channel(), t);
      }
    }
  }
  for (const SmfEvent& e : file.tracks[DRUM_CHUNK].events) {
    if (e.status != 0xFF) {
      // Channels count from 0, so 9 is MIDI channel 10, the percussion channel.
      EXPECT_EQ(e.Channel(), 9);
    }
  }
}

// Eight tracks of a note every other step, pans and volumes changing: about
// 64 KB a pass.
void FillEveryOtherStep(Song& song, int32_t steps) {
  ResetSong(song, 0, steps);
  for (int t = 0; t < 8; ++t) {
    for (int32_t x = 0; x < steps; x += 2)
      AddRecord(song, t, x, 1, 24 + (x + t) % 60, 40 + x % 200, x % 13);
  }
}

// Songs whose passes differ from one another in what they carry over: the
// plan must count each kind of pass right.
TEST_F(MidiFileTest, PlannedSizeIsTheSizeWritten) {
  struct Case {
    const char* why;
    void (*fill)(Song&);
  } cases[] = {
      {"notes before, in and across the loop range, pans set only before it",
       [](Song& s) {
         // The loop covers steps 16 to 39. The note at 38 lasts 6 steps and so reaches 4 past the
         // loop end, while pan 3 is set at step 0, which is played in the first pass only.
         ResetSong(s, 16, 40);
         AddRecord(s, 0, 0, 4, 36, 200, 3);
         AddRecord(s, 0, 18, 4, 38, 255, NO_CHANGE);
         AddRecord(s, 0, 38, 6, 40, 100, NO_CHANGE);
         AddRecord(s, 1, 20, 2, 40, 80, 9);
       }},
      {"overlaps and pipi",
       [](Song& s) {
         ResetSong(s, 0, 32);
         s.info.tracks[2].pipi = 1;
         // Each note lasts 8 steps and the next starts after 3, so it overlaps the two that follow
         // it.
         for (int32_t x = 0; x < 32; x += 3) AddRecord(s, 2, x, 8, 30 + x, 200, x % 13);
       }},
      {"drum hits on the loop's last step, whose note-offs fall into the next pass",
       [](Song& s) {
         ResetSong(s, 8, 24);
         // The note-offs for step 23 fall on step 24, which is step 8 of the next pass, where
         // track 9 has a hit of its own.
         for (int d = 0; d < 3; ++d) AddRecord(s, 8 + d, 23, 1, 30, 200);
         AddRecord(s, 9, 8, 1, 30, 200);
       }},
      {"nothing in the loop range",
       [](Song& s) {
         // Both records lie at step 2, so they sound once and the repeated passes are silent.
         ResetSong(s, 16, 32);
         AddRecord(s, 0, 2, 2, 36);
         AddRecord(s, 8, 2, 1, 30);
       }},
      {"an empty loop range",
       [](Song& s) {
         // Start and end are equal, so a pass is zero steps long.
         ResetSong(s, 16, 16);
         AddRecord(s, 0, 2, 2, 36);
       }},
      {"gaps longer than a delta in every pass",
       [](Song& s) {
         // A delta holds at most 268,435,455 ticks. At 60 ticks a step, the 11,000,000 steps
         // between the melody notes make 660,000,000, and the drum hit at step 6,000,000 comes
         // after 360,000,000, so neither gap fits into one delta.
         ResetSong(s, 0, 12000000);
         AddRecord(s, 0, 0, 2, 36);
         AddRecord(s, 0, 11000000, 2, 36);
         AddRecord(s, 8, 6000000, 1, 30);
       }},
      {"a busy song", [](Song& s) { FillEveryOtherStep(s, 96); }},
  };
  for (const Case& c : cases) {
    // Every fill starts with ResetSong, so the records of the case before do not carry over.
    c.fill(song_);
    // One to seven passes take in a first pass alone, a first and a last, and several in between.
    for (int repeat = 1; repeat <= 7; ++repeat) {
      EXPECT_EQ(PlannedMidiBytes(song_, repeat), BuildStandardMidi(song_, repeat).size())
          << c.why << ", " << repeat << " passes";
    }
  }
}

// 65535 passes of a busy song once needed about 40 GB of memory and died.
TEST_F(MidiFileTest, AFileLargerThanTheLimitIsRefusedBeforeAByteIsWritten) {
  FillEveryOtherStep(song_, 2000);
  const uint64_t planned = PlannedMidiBytes(song_, 65535);
  // Without this the refusal below would prove nothing.
  ASSERT_GT(planned, MIDI_MAX_FILE_BYTES);
  fs::path path = dir_ / "huge.mid";
  EXPECT_FALSE(ShowFileResult(ExportMidi(song_, path.c_str(), 65535)));
  ASSERT_EQ(sink_.shown.size(), 1u);
  const std::string& shown = sink_.shown[0];
  const std::string head = "cannot write " + path.string() + ": the file would be ";
  const std::string tail = " bytes, more than the limit of 2,147,483,648 bytes|Export Failed";
  ASSERT_EQ(shown.rfind(head, 0), 0u) << shown;
  // Sizes are unsigned, so a message too short for both parts would make the subtractions below
  // wrap around.
  ASSERT_GT(shown.size(), head.size() + tail.size());
  ASSERT_EQ(shown.substr(shown.size() - tail.size()), tail) << shown;
  std::string number = shown.substr(head.size(), shown.size() - head.size() - tail.size());
  // The message groups the digits by thousands; without the commas the number must be the planned
  // size exactly.
  std::erase(number, ',');
  EXPECT_EQ(number, std::to_string(planned));
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(MidiFileTest, AFileLargerThanTheFreeSpaceIsRefusedBeforeAByteIsWritten) {
  // Four passes ask for more than these 256 KiB can hold, while one pass fits, as the last check
  // shows.
  SmallDisk disk(dir_ / "disk", size_t(256) << 10);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs CAP_SYS_ADMIN)";
  FillEveryOtherStep(song_, 2000);
  fs::path path = disk.path() / "out.mid";
  EXPECT_FALSE(ShowFileResult(ExportMidi(song_, path.c_str(), 4)));
  ASSERT_EQ(sink_.shown.size(), 1u);
  // The free space is not known beforehand, so the message is checked in two pieces around the
  // numbers.
  EXPECT_NE(sink_.shown[0].find("cannot write " + path.string() + ": the file would be "),
            std::string::npos)
      << sink_.shown[0];
  EXPECT_NE(sink_.shown[0].find(" bytes free on its disk|Export Failed"), std::string::npos)
      << sink_.shown[0];
  EXPECT_TRUE(fs::is_empty(disk.path()));
  EXPECT_TRUE(ShowFileResult(ExportMidi(song_, path.c_str(), 1))) << "one pass fits";
}

// Ctrl+C during a long export: the write stops at the next block and the old
// file stays.
TEST_F(MidiFileTest, AnInterruptionStopsTheWriteAndKeepsTheOldFile) {
  FillEveryOtherStep(song_, 96);
  fs::path path = dir_ / "out.mid";
  std::ofstream(path) << "old";
  // The writer and sink are used directly instead of through ExportMidi, so the test can ask the
  // sink how the write ended.
  AtomicFileWriter file;
  ASSERT_TRUE(file.Open(path.c_str()));
  SmfFileSink sink(file);
  // Raised before the write begins, so the stop does not depend on timing. The flag is shared by
  // the whole process and has to be lowered again before other tests write files.
  SetInterruptionRequested(true);
  WriteStandardMidi(song_, 1000, sink);
  SetInterruptionRequested(false);
  EXPECT_TRUE(sink.Failed());
  EXPECT_TRUE(sink.Interrupted());
  // Drops what was written so far; the checks below expect the old bytes and no second file in the
  // folder.
  file.Discard();
  EXPECT_EQ(ReadAll(path), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
