// Reading a Standard MIDI File, format 0 or 1, into the events the import
// uses: channel messages, tempos, time signatures, texts and track names.
// SysEx and the other meta events are skipped. Every length is checked against
// the bytes left before anything is kept, so a damaged file is refused with
// where and why, and what is kept is bounded by the file's size: each event
// kept took at least two bytes of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct MidiChannelEvent {
  int64_t tick = 0;
  uint16_t track = 0;  // chunk number, from 0
  uint8_t status = 0;  // 0x80..0xEF
  uint8_t data1 = 0;
  uint8_t data2 = 0;  // 0 for the one-byte messages

  int Channel() const { return status & 0x0F; }
  int Kind() const { return status & 0xF0; }
};

struct MidiTempo {
  int64_t tick = 0;
  uint32_t microseconds_per_quarter = 0;
};

struct MidiMeter {
  int64_t tick = 0;
  uint8_t numerator = 0;
  uint8_t denominator_power = 0;  // the denominator is 2 to this power
};

constexpr uint8_t MIDI_META_TEXT = 0x01;
constexpr uint8_t MIDI_META_TRACK_NAME = 0x03;

struct MidiText {
  int64_t tick = 0;
  uint16_t track = 0;
  uint8_t type = 0;  // MIDI_META_TEXT or MIDI_META_TRACK_NAME
  std::string text;
};

struct MidiFileContent {
  int format = 0;
  int division = 0;  // ticks per quarter note
  int track_count = 0;
  std::vector<MidiChannelEvent> events;  // chunk by chunk, each in tick order
  std::vector<MidiTempo> tempos;         // in file order
  std::vector<MidiMeter> meters;
  std::vector<MidiText> texts;
};

struct MidiReadResult {
  MidiFileContent content;
  // Empty when the file was read; else why it is refused, in a few words
  // with the byte offset where it went wrong ("at byte 22: ...").
  std::string error;
  // The errno of a file that could not be read at all (missing, a folder, a
  // FIFO); 0 when its bytes were read.
  int read_error = 0;
  bool ok() const { return error.empty(); }
};

// Larger files are refused unread: far beyond what a song's pools can hold.
constexpr size_t MIDI_IMPORT_LARGEST_FILE = size_t(32) << 20;

MidiReadResult ReadMidiImage(std::span<const uint8_t> image);
// The regular file at path only: anything else is refused unopened, so a
// FIFO never makes the reader wait.
MidiReadResult ReadMidiFile(const char* path);
