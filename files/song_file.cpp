// Song::CheckFileMagic, Song::Load and Song::Save: the file side of the song.
#include <cstdio>
#include <vector>

#include "files/atomic_file.h"
#include "files/song_file_format.h"
#include "files/song_reader.h"
#include "files/song_writer.h"
#include "model/song.h"
#include "base/message_box.h"

namespace {

constexpr int kTextCannotAccess = 46;
constexpr int kCaptionLoadError = 14;
constexpr int kCaptionSaveError = 19;

// Reads at most max_size bytes: anything past that is beyond what a song file
// for these pools can use, so a huge file costs no more than the largest song.
bool ReadFilePrefix(const char* path, size_t max_size, std::vector<uint8_t>& out) {
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  out.resize(max_size);
  size_t size = std::fread(out.data(), 1, max_size, file);
  bool ok = !std::ferror(file);
  std::fclose(file);
  out.resize(size);
  return ok;
}

size_t LargestSongFile(int pool_size) {
  return SONG_HEADER_END + SONG_BYTES_PER_RECORD * TRACK_COUNT * static_cast<size_t>(pool_size);
}

}  // namespace

bool Song::CheckFileMagic(const char* path) {
  std::vector<uint8_t> magic;
  return ReadFilePrefix(path, SONG_MAGIC_SIZE, magic) && SongMagicVersion(magic) != 0;
}

bool Song::Load(const char* path) {
  std::vector<uint8_t> image;
  if (!ReadFilePrefix(path, LargestSongFile(info.notes_per_track), image)) {
    ShowMessage(nullptr, kTextCannotAccess, kCaptionLoadError, MSG_OK);
    return false;
  }
  if (!LoadSongImage(*this, image)) return false;
  Host().FileLoaded(*this, path);
  return true;
}

bool Song::Save(const char* path) {
  std::vector<uint8_t> image = EncodeSong(*this);
  if (!WriteFileAtomically(path, image)) {
    ShowMessage(nullptr, kTextCannotAccess, kCaptionSaveError, MSG_OK);
    return false;
  }
  Host().FileSaved(*this, path);
  return true;
}
