/*
 * Turns the bytes of a song file into linked note records in two passes. CheckSongImage first
 * walks the image without touching the song; only when it returns a version does LoadSongImage
 * write the header and the pools, which is why the second pass reads without checks of its own.
 * Both passes advance the offset track by track in the same way, so a change to the layout has to
 * reach both. The host is told last, when all tracks are linked.
 */
#include "files/song_reader.h"

#include <cstring>

#include "base/catalogue_ids.h"
#include "files/song_file_format.h"
#include "model/song.h"

namespace {

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

int32_t ReadI32(const uint8_t* p) {
  // Each byte is widened to unsigned first: a top byte of 0x80 or more shifted by 24 would not fit
  // an int.
  uint32_t value =
      uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  return static_cast<int32_t>(value);
}

uint16_t NoteCount(std::span<const uint8_t> image, int track) {
  // The count follows freq, wave and pipi in the entry; for track 2 it lies at 18 + 12 + 4 = 34.
  return ReadU16(image.data() + SongTrackEntryOffset(track) + 4);
}

using TrackBlocks = SongTrackBlocks<const uint8_t>;

bool TrackBlocksValid(const TrackBlocks& blocks, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (blocks.length[i] == 0) return false;
    // FillTrack links records in file order without sorting, so the order must be right already.
    // Positions 0, 48, 48 are refused at the third record; a track without records passes.
    if (i > 0 && ReadI32(blocks.x + 4 * i) <= ReadI32(blocks.x + 4 * (i - 1))) return false;
  }
  return true;
}

void ReadHeader(SongInfo& info, std::span<const uint8_t> image, int version) {
  const uint8_t* data = image.data();
  info.wait = ReadU16(data + SONG_OFFSET_WAIT);
  info.beats_per_measure = data[SONG_OFFSET_BEATS];
  info.steps_per_beat = data[SONG_OFFSET_STEPS];
  info.loop_start = ReadI32(data + SONG_OFFSET_LOOP_START);
  info.loop_end = ReadI32(data + SONG_OFFSET_LOOP_END);
  for (int t = 0; t < TRACK_COUNT; ++t) {
    const uint8_t* entry = data + SongTrackEntryOffset(t);
    info.tracks[t].freq = ReadU16(entry);
    info.tracks[t].wave = entry[2];
    info.tracks[t].pipi = version == 1 ? 0 : entry[3];
  }
}

// Slots from n on are not written, so in a song that was not Reset they would still hold old
// records.
void FillTrack(TrackInfo& track, const TrackBlocks& blocks, size_t n) {
  Note* pool = track.pool;
  track.first = n ? &pool[0] : nullptr;
  for (size_t i = 0; i < n; ++i) {
    Note& note = pool[i];
    note.prev = i ? &pool[i - 1] : nullptr;
    note.next = i + 1 < n ? &pool[i + 1] : nullptr;
    note.x = ReadI32(blocks.x + 4 * i);
    note.key = blocks.key[i];
    note.length = blocks.length[i];
    note.volume = blocks.volume[i];
    note.pan = blocks.pan[i];
  }
}

bool PoolsAllocated(const SongInfo& info) {
  for (const TrackInfo& track : info.tracks) {
    if (!track.pool) return false;
  }
  return true;
}

}  // namespace

int SongMagicVersion(std::span<const uint8_t> image) {
  if (image.size() < SONG_MAGIC_SIZE) return 0;
  const char* magics[] = {SONG_MAGIC_V1, SONG_MAGIC_V2, SONG_MAGIC_V3};
  for (int i = 0; i < 3; ++i) {
    if (std::memcmp(image.data(), magics[i], SONG_MAGIC_SIZE) == 0) return i + 1;
  }
  return 0;
}

int CheckSongImage(std::span<const uint8_t> image, int pool_size) {
  int version = SongMagicVersion(image);
  if (version == 0 || image.size() < SONG_HEADER_END) return 0;
  size_t offset = SONG_HEADER_END;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    size_t n = NoteCount(image, t);
    if (n > static_cast<size_t>(pool_size)) return 0;
    // offset never passes the end of the image, so the subtraction cannot wrap. With 10 records in
    // track 0, 80 bytes must remain after the header, a size of at least 194.
    if (image.size() - offset < SONG_BYTES_PER_RECORD * n) return 0;
    if (!TrackBlocksValid(TrackBlocks(image.data() + offset, n), n)) return 0;
    offset += SONG_BYTES_PER_RECORD * n;
  }
  return version;
}

FileResult LoadSongImage(Song& song, std::span<const uint8_t> image) {
  SongInfo& info = song.info;
  // A missing pool also gives version 0, so FillTrack never writes through a null pool.
  int version = PoolsAllocated(info) ? CheckSongImage(image, info.notes_per_track) : 0;
  if (version == 0) {
    return FileResult::Failed(FileOperation::LOAD, FileFailure::CORRUPT, "", TEXT_FILE_CORRUPT);
  }
  ReadHeader(info, image, version);
  size_t offset = SONG_HEADER_END;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    size_t n = NoteCount(image, t);
    FillTrack(info.tracks[t], TrackBlocks(image.data() + offset, n), n);
    offset += SONG_BYTES_PER_RECORD * n;
  }
  SongHost& host = song.Host();
  host.VoicesChanged(song);
  host.PositionsReset(song);
  host.GridChanged(song);
  return FileResult::Done(FileOperation::LOAD);
}

size_t LargestSongFile(int pool_size) {
  // For 16 tracks of 4096 records this is 114 + 8 * 16 * 4096 = 524402 bytes.
  return SONG_HEADER_END + SONG_BYTES_PER_RECORD * TRACK_COUNT * static_cast<size_t>(pool_size);
}
