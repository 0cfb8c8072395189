/*
 * Builds MIDI data in memory: a track body grows event by event, and the chunk functions then add
 * tags and big-endian lengths.
 */
#include "files/smf_writer.h"

#include <algorithm>

void SmfTrackWriter::Quantity(uint64_t value) {
  // Ten groups of 7 bits hold any 64-bit value. They are collected lowest first and written in
  // reverse, with the top bit on all but the last: 200 becomes 81 48 in hex, and 0 a single zero
  // byte.
  uint8_t groups[10];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count > 1) bytes_.push_back(groups[--count] | 0x80);
  bytes_.push_back(groups[0]);
}

void SmfTrackWriter::Delta(int64_t from, int64_t to) {
  Quantity(to >= from ? uint64_t(to - from) : uint64_t(from - to));
}

void SmfTrackWriter::Meta(uint8_t type, std::string_view data) {
  Bytes({0xFF, type});
  Quantity(data.size());
  bytes_.insert(bytes_.end(), data.begin(), data.end());
}

void SmfTrackWriter::Tempo(uint64_t microseconds_per_quarter) {
  // Clamped before narrowing, since a cast alone would drop high bits and give an unrelated tempo.
  uint32_t value = uint32_t(std::min<uint64_t>(microseconds_per_quarter, SMF_MAX_TEMPO));
  Bytes({0xFF, 0x51, 0x03, uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)});
}

// Value 480 in 2 bytes gives 01 E0.
void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value, int byte_count) {
  for (int shift = 8 * (byte_count - 1); shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void AppendHeaderChunk(std::vector<uint8_t>& out, int format, int tracks, int division) {
  out.insert(out.end(), {'M', 'T', 'h', 'd'});
  AppendBigEndian(out, 6, 4);
  AppendBigEndian(out, format, 2);
  AppendBigEndian(out, tracks, 2);
  AppendBigEndian(out, division, 2);
}

// The length is taken now, so the body must already be finished, EndOfTrack included.
void AppendTrackChunk(std::vector<uint8_t>& out, const SmfTrackWriter& track) {
  out.insert(out.end(), {'M', 'T', 'r', 'k'});
  AppendBigEndian(out, uint32_t(track.bytes().size()), 4);
  out.insert(out.end(), track.bytes().begin(), track.bytes().end());
}
