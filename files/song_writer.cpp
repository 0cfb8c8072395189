/*
 * Lays a song out as one contiguous byte image: magic, header, then the records of each track in
 * turn. A live Song is first copied to a snapshot, so both overloads end in the same encoder. The
 * record counts are taken once and give the image size, the header entries and the track offsets,
 * so these agree. Numbers wider than a byte are written low byte first, whatever order the machine
 * uses.
 */
#include "files/song_writer.h"

#include <algorithm>

#include "files/song_file_format.h"
#include "model/song.h"
#include "model/song_snapshot.h"

namespace {

void PutU16(uint8_t* p, uint16_t value) {
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

void PutI32(uint8_t* p, int32_t value) {
  // Shifting an unsigned copy keeps the bytes of a negative value well defined: -1 gives four
  // bytes of 0xff.
  uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(bits >> (8 * i));
}

void WriteHeader(uint8_t* data, const SongInfo& info, const uint16_t (&counts)[TRACK_COUNT]) {
  PutU16(data + SONG_OFFSET_WAIT, info.wait);
  data[SONG_OFFSET_BEATS] = info.beats_per_measure;
  data[SONG_OFFSET_STEPS] = info.steps_per_beat;
  PutI32(data + SONG_OFFSET_LOOP_START, info.loop_start);
  PutI32(data + SONG_OFFSET_LOOP_END, info.loop_end);
  for (int t = 0; t < TRACK_COUNT; ++t) {
    uint8_t* entry = data + SongTrackEntryOffset(t);
    PutU16(entry, info.tracks[t].freq);
    entry[2] = info.tracks[t].wave;
    entry[3] = info.tracks[t].pipi;
    PutU16(entry + 4, counts[t]);
  }
}

// The five blocks of one track, filled in one walk of its list.
void WriteTrack(uint8_t* data, const std::vector<NoteValues>& notes) {
  const SongTrackBlocks<uint8_t> blocks(data, notes.size());
  for (size_t i = 0; i < notes.size(); ++i) {
    const NoteValues& note = notes[i];
    // Values of one kind lie together: record 2 has its x at byte 8 of the x block and its key at
    // byte 2 of the key block.
    PutI32(blocks.x + 4 * i, note.x);
    blocks.key[i] = note.key;
    blocks.length[i] = note.length;
    blocks.volume[i] = note.volume;
    blocks.pan[i] = note.pan;
  }
}

}  // namespace

const char* ChooseSongMagic(const SongInfo& info) {
  // Melody tracks are skipped, so a waveform such as 77 on track 7 does not call for the later
  // magic.
  for (int t = MELODY_TRACK_COUNT; t < TRACK_COUNT; ++t) {
    if (info.tracks[t].wave >= SONG_FIRST_V3_DRUM) return SONG_MAGIC_V3;
  }
  return SONG_MAGIC_V2;
}

std::vector<uint8_t> EncodeSong(const Song& song) { return EncodeSong(TakeSongSnapshot(song)); }

std::vector<uint8_t> EncodeSong(const SongSnapshot& song) {
  const SongInfo& info = song.info;
  uint16_t counts[TRACK_COUNT];
  size_t size = SONG_HEADER_END;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    counts[t] = static_cast<uint16_t>(song.tracks[t].size());
    size += SONG_BYTES_PER_RECORD * counts[t];
  }
  std::vector<uint8_t> image(size);
  const char* magic = ChooseSongMagic(info);
  std::copy(magic, magic + SONG_MAGIC_SIZE, image.begin());
  WriteHeader(image.data(), info, counts);
  size_t offset = SONG_HEADER_END;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    WriteTrack(image.data() + offset, song.tracks[t]);
    offset += SONG_BYTES_PER_RECORD * counts[t];
  }
  return image;
}
