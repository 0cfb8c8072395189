// Standard MIDI Files written byte by byte by the tests, independent of the
// program's writer: a header, then track chunks of raw event bytes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline void Append(Bytes& out, const Bytes& more) {
  out.insert(out.end(), more.begin(), more.end());
}

inline Bytes BigEndianBytes(uint32_t value, int count) {
  Bytes out;
  for (int i = count - 1; i >= 0; --i) out.push_back(uint8_t(value >> (8 * i)));
  return out;
}

inline Bytes Quantity(uint32_t value) {
  Bytes out{uint8_t(value & 0x7F)};
  while (value >>= 7) out.insert(out.begin(), uint8_t(0x80 | (value & 0x7F)));
  return out;
}

inline Bytes HeaderChunk(int format, int tracks, int division) {
  Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6};
  Append(out, BigEndianBytes(format, 2));
  Append(out, BigEndianBytes(tracks, 2));
  Append(out, BigEndianBytes(division, 2));
  return out;
}

// A track chunk around `events`, its length stated as `length` when given.
inline Bytes TrackChunk(const Bytes& events, int64_t length = -1) {
  Bytes out{'M', 'T', 'r', 'k'};
  Append(out, BigEndianBytes(uint32_t(length < 0 ? events.size() : length), 4));
  Append(out, events);
  return out;
}

inline Bytes EndOfTrack() { return {0x00, 0xFF, 0x2F, 0x00}; }

// An event after `delta` ticks.
inline Bytes At(uint32_t delta, std::initializer_list<uint8_t> event) {
  Bytes out = Quantity(delta);
  out.insert(out.end(), event.begin(), event.end());
  return out;
}

inline Bytes MetaEvent(uint32_t delta, uint8_t type, const std::string& data) {
  Bytes out = Quantity(delta);
  out.push_back(0xFF);
  out.push_back(type);
  Append(out, Quantity(uint32_t(data.size())));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

inline Bytes TempoEvent(uint32_t delta, uint32_t microseconds_per_quarter) {
  return MetaEvent(
      delta, 0x51,
      std::string(reinterpret_cast<const char*>(BigEndianBytes(microseconds_per_quarter, 3).data()),
                  3));
}

inline Bytes TimeSignatureEvent(uint32_t delta, int numerator, int denominator_power) {
  return MetaEvent(delta, 0x58, std::string{char(numerator), char(denominator_power), 24, 8});
}

// A whole file of one format from its tracks' events (End of Track added).
inline Bytes MidiFile(int format, int division, std::initializer_list<Bytes> tracks) {
  Bytes out = HeaderChunk(format, int(tracks.size()), division);
  for (const Bytes& events : tracks) {
    Bytes chunk = events;
    Append(chunk, EndOfTrack());
    Append(out, TrackChunk(chunk));
  }
  return out;
}
