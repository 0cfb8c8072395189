// Byte-level building blocks of a Standard MIDI File: one growing track body
// with variable-length deltas, and the chunk framing around it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class SmfTrackWriter {
 public:
  // Variable-length quantity of |to - from|: 7 bits a byte, most significant first.
  void Delta(int64_t from, int64_t to);
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Bytes(std::initializer_list<uint8_t> values) { bytes_.insert(bytes_.end(), values); }
  // FF type length data, the length as a variable-length quantity.
  void Meta(uint8_t type, std::string_view data);
  // FF 51 03 with the microseconds per quarter note, clamped to the 3-byte field.
  void Tempo(uint64_t microseconds_per_quarter);
  void EndOfTrack() { Bytes({0xFF, 0x2F, 0x00}); }

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  void Quantity(uint64_t value);
  std::vector<uint8_t> bytes_;
};

constexpr uint32_t SMF_MAX_TEMPO = 0xFFFFFF;

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value, int byte_count);
// "MThd", length 6, format, track count, division.
void AppendHeaderChunk(std::vector<uint8_t>& out, int format, int tracks, int division);
// "MTrk", the 32-bit body length, the body.
void AppendTrackChunk(std::vector<uint8_t>& out, const SmfTrackWriter& track);
