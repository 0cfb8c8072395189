// Shared pieces of the song file tests: a message recorder, a host that also
// records the shell's file hooks, song file bytes built field by field, and a
// fixture on the program's song.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/message_box.h"
#include "model/song.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"
#include "support/song_fixture.h"
#include "support/song_invariants.h"

// Installed for its lifetime; records every message instead of printing it.
class MessageRecorder : public MessageSink {
 public:
  MessageRecorder();
  ~MessageRecorder() override;
  int Show(const void* owner, std::string_view text, std::string_view caption,
           unsigned type) override;

  // "caption: text" of every message shown, in order.
  std::vector<std::string> shown;
  // The same for catalogue IDs, to compare against.
  static std::string Expected(int text_id, int caption_id);
  // ... with the reason on the line below the text, as a box shows it.
  static std::string Expected(int text_id, int caption_id, const std::string& reason);

 private:
  MessageSink* previous_;
};

// The files the song was read from or written to, as the shell's recent list gets them.
struct FileTestHost : RecordingHost {
  void FileLoaded(const Song&, const char* path) override { recent.push_back(path); }
  void FileSaved(const Song&, const char* path) override { recent.push_back(path); }
  std::vector<std::string> recent;
};

struct ImageTrack {
  uint16_t freq = 1000;
  uint8_t wave = 0;
  uint8_t pipi = 0;
  std::vector<TestRecord> records;
};

// Song file bytes written field by field, independent of the program's writer.
struct SongImage {
  std::string magic = "Kan-02";
  uint16_t wait = 128;
  uint8_t beats = 4, steps = 4;
  int32_t loop_start = 0, loop_end = 16384;
  ImageTrack tracks[TRACK_COUNT];

  std::vector<uint8_t> Bytes() const;
};

// The program's song, reset, with a recording host and message recorder.
class SongFileTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Song& song = TheSong();
  FileTestHost host;
  MessageRecorder messages;
  ScratchFolder folder;
};
