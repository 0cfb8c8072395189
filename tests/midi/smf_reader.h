// A small Standard MIDI File reader of the tests' own, independent of the
// writer: it checks the framing strictly and lists every event with its
// absolute tick and whether its status byte was written or running.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SmfEvent {
  int64_t tick = 0;
  uint32_t delta = 0;
  uint8_t status = 0;  // 0xFF for meta events
  bool explicit_status = false;
  uint8_t meta_type = 0;
  std::vector<uint8_t> data;  // channel data bytes, or the meta payload

  bool IsNoteOn() const { return (status & 0xF0) == 0x90 && data[1] != 0; }
  bool IsNoteOff() const {
    return (status & 0xF0) == 0x80 || ((status & 0xF0) == 0x90 && data[1] == 0);
  }
  bool IsController(int number) const { return (status & 0xF0) == 0xB0 && data[0] == number; }
  int Channel() const { return status & 0x0F; }
  std::string Text() const { return std::string(data.begin(), data.end()); }
};

struct SmfTrack {
  std::vector<SmfEvent> events;
  uint32_t length = 0;
};

struct SmfFile {
  int format = -1;
  int division = 0;
  std::vector<SmfTrack> tracks;
  std::string error;  // empty when the file is well formed
};

SmfFile ReadSmf(const std::vector<uint8_t>& bytes);

// Every note-on of the track is ended by a later note-off of the same channel and
// note before the next note-on of that note; "" when all pair up, else the fault.
std::string CheckNotePairing(const SmfTrack& track);
