/*
 * Gives the export tests a fixture that resets the options and the shared song, exports the song
 * to bytes and parses those bytes back with the strict reader. NotesOf turns a parsed track into
 * spans that can be compared, while ChunkBody cuts raw bytes out of the last export, so Export has
 * to run before it.
 */
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "files/midi_export.h"
#include "files/midi_options.h"
#include "smf_reader.h"
#include "song_builder.h"

constexpr int CONDUCTOR = 0;
constexpr int DRUM_CHUNK = 10;
// Track 0 is chunk 2 and track 7 is chunk 9, the one before DRUM_CHUNK.
inline int MelodyChunk(int track) { return 2 + track; }

struct NoteSpan {
  int64_t on;
  int64_t off;
  int note;
  int velocity;
  bool operator==(const NoteSpan&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const NoteSpan& n) {
  return out << "{" << n.on << ".." << n.off << " note " << n.note << " vel " << n.velocity << "}";
}

// The notes of a track as (on, off, note, velocity), paired in order.
inline std::vector<NoteSpan> NotesOf(const SmfTrack& track) {
  std::vector<NoteSpan> notes;
  for (const SmfEvent& e : track.events) {
    if (e.IsNoteOn()) {
      notes.push_back({e.tick, -1, e.data[0], e.data[1]});
    } else if (e.IsNoteOff()) {
      // The oldest open span of the note takes the note-off, whatever the channel; a note that is
      // not ended keeps off at -1.
      for (auto& n : notes) {
        if (n.note == e.data[0] && n.off < 0) {
          n.off = e.tick;
          break;
        }
      }
    }
  }
  return notes;
}

class MidiExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMidiOptions();
    ResetSong(song_);
  }
  SmfFile Export(int repeat = 1) {
    bytes_ = BuildStandardMidi(song_, repeat);
    SmfFile file = ReadSmf(bytes_);
    EXPECT_EQ(file.error, "");
    EXPECT_EQ(file.tracks.size(), 11u);
    return file;
  }
  // The body bytes of chunk n (after its length).
  std::vector<uint8_t> ChunkBody(int n) const {
    // Skips the 14 bytes of the header chunk. The loop ends only at chunk n, so n must name a
    // track chunk that exists.
    size_t pos = 14;
    for (int i = 0;; ++i) {
      uint32_t length = uint32_t(bytes_[pos + 4]) << 24 | uint32_t(bytes_[pos + 5]) << 16 |
                        uint32_t(bytes_[pos + 6]) << 8 | bytes_[pos + 7];
      if (i == n) return {bytes_.begin() + pos + 8, bytes_.begin() + pos + 8 + length};
      pos += 8 + length;
    }
  }

  Song& song_ = TheSong();
  std::vector<uint8_t> bytes_;
};
