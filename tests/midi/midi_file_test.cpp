// Writing the file: atomic replacement, the failure message, and a whole busy
// song read back by the independent reader.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "midi_test_support.h"
#include "base/message_box.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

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
    dir_ = fs::temp_directory_path() / ("kantiva-midi-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    previous_ = SetMessageSink(&sink_);
  }
  void TearDown() override {
    SetMessageSink(previous_);
    fs::remove_all(dir_);
  }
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
  std::ofstream(path) << "an older and much longer file than the export will be ........";
  ASSERT_TRUE(song_.ExportMidi(path.c_str(), 2));
  EXPECT_EQ(ReadAll(path), BuildStandardMidi(song_, 2));
  EXPECT_TRUE(sink_.shown.empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(MidiFileTest, FailureShowsTheMessageAndLeavesNoFile) {
  fs::path path = dir_ / "missing-folder" / "out.mid";
  EXPECT_FALSE(song_.ExportMidi(path.c_str(), 1));
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0], "Couldn't access file.\n" + path.string() + ": the folder " +
                                (dir_ / "missing-folder").string() + " does not exist|Export Failed");
  EXPECT_FALSE(fs::exists(path));

  fs::path locked = dir_ / "locked";
  fs::create_directories(locked);
  GiveToUnprivilegedUser(dir_);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  RunUnprivileged([&] {
    EXPECT_FALSE(song_.ExportMidi((locked / "out.mid").c_str(), 1));
    EXPECT_TRUE(fs::is_empty(locked));
  });
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(MidiFileTest, BusySongIsWellFormedAndEveryMelodyNotePairs) {
  ResetSong(song_, 32, 96);
  for (int t = 0; t < 8; ++t) {
    song_.info.tracks[t].pipi = t == 5;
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
  ASSERT_TRUE(song_.ExportMidi(path.c_str(), 4));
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
      if (e.status != 0xFF) {
        EXPECT_EQ(e.Channel(), t);
      }
    }
  }
  for (const SmfEvent& e : file.tracks[DRUM_CHUNK].events) {
    if (e.status != 0xFF) {
      EXPECT_EQ(e.Channel(), 9);
    }
  }
}

}  // namespace
