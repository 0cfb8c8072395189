// Layout of the ".kan" song file: a 6-byte magic, a 108-byte little-endian
// header, then five blocks (x, key, length, volume, pan) for each track that
// has records, in track order.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t SONG_MAGIC_SIZE = 6;
constexpr char SONG_MAGIC_V1[] = "Kan-01";  // pipi bytes are ignored when read
constexpr char SONG_MAGIC_V2[] = "Kan-02";
constexpr char SONG_MAGIC_V3[] = "Kan-03";  // written when a drum track uses drum 12 or above

constexpr size_t SONG_OFFSET_WAIT = 6;
constexpr size_t SONG_OFFSET_BEATS = 8;
constexpr size_t SONG_OFFSET_STEPS = 9;
constexpr size_t SONG_OFFSET_LOOP_START = 10;
constexpr size_t SONG_OFFSET_LOOP_END = 14;
constexpr size_t SONG_OFFSET_TRACKS = 18;
constexpr size_t SONG_TRACK_ENTRY_SIZE = 6;  // freq (2), wave, pipi, note count (2)
constexpr size_t SONG_HEADER_END = 114;
constexpr size_t SONG_BYTES_PER_RECORD = 8;  // x (4), key, length, volume, pan

constexpr int SONG_FIRST_V3_DRUM = 12;

constexpr size_t SongTrackEntryOffset(int track) {
  return SONG_OFFSET_TRACKS + SONG_TRACK_ENTRY_SIZE * static_cast<size_t>(track);
}

// Where the five blocks of a track with n records lie, from the track's first
// byte: n positions of 4 bytes, then n keys, lengths, volumes and pans.
// Byte is const for reading and plain for writing.
template <typename Byte>
struct SongTrackBlocks {
  Byte* x;
  Byte* key;
  Byte* length;
  Byte* volume;
  Byte* pan;

  SongTrackBlocks(Byte* data, size_t n)
      : x(data), key(data + 4 * n), length(key + n), volume(length + n), pan(volume + n) {}
};
