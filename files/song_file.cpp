// Song::CheckFileMagic, Song::Load and Song::Save: the file side of the song.
#include <cerrno>
#include <string>
#include <vector>

#include "base/catalogue_ids.h"
#include "base/atomic_file.h"
#include "base/message_box.h"
#include "base/regular_file.h"
#include "files/song_file_format.h"
#include "files/song_reader.h"
#include "files/song_writer.h"
#include "model/song.h"

bool Song::CheckFileMagic(const char* path) {
  std::vector<uint8_t> magic;
  return ReadRegularFile(path, SONG_MAGIC_SIZE, magic) && SongMagicVersion(magic) != 0;
}

bool Song::Load(const char* path) {
  std::vector<uint8_t> image;
  if (!ReadRegularFile(path, LargestSongFile(info.notes_per_track), image)) {
    ShowMessageWithReason(nullptr, TEXT_CANNOT_ACCESS_FILE, CAPTION_LOAD_ERROR, FileReasonText(path, ReadErrorText(errno)));
    return false;
  }
  if (!LoadSongImage(*this, image)) return false;
  Host().FileLoaded(*this, path);
  return true;
}

bool Song::Save(const char* path) {
  std::vector<uint8_t> image = EncodeSong(*this);
  WriteFailure failure;
  if (!WriteFileAtomically(path, image, &failure)) {
    // An interrupted command line says so itself; the file was never at fault.
    if (failure.error != EINTR) {
      ShowMessageWithReason(nullptr, TEXT_CANNOT_ACCESS_FILE, CAPTION_SAVE_ERROR, FileReasonText(path, failure.reason));
    }
    return false;
  }
  Host().FileSaved(*this, path);
  return true;
}
