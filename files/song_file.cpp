// CheckFileMagic, Load and Save: the file side of the song.
#include "files/song_file.h"

#include <cerrno>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/catalogue_ids.h"
#include "base/regular_file.h"
#include "files/song_file_format.h"
#include "files/song_reader.h"
#include "files/song_writer.h"
#include "model/song.h"

// Connects files on disk with the song codec: bytes come in through size-limited reads and go out
// through an atomic write. CheckFileMagic looks at the first bytes alone, so a file it accepts can
// still be refused by Load, which checks the whole image.
bool CheckFileMagic(const char* path) {
  std::vector<uint8_t> magic;
  return ReadRegularFile(path, SONG_MAGIC_SIZE, magic) && SongMagicVersion(magic) != 0;
}

FileResult Load(Song& song, const char* path) {
  std::vector<uint8_t> image;
  // notes_per_track sets the read limit here, so the Reset has to come before this call, not
  // merely before the decoding.
  if (!ReadRegularFile(path, LargestSongFile(song.info.notes_per_track), image)) {
    return FileResult::Failed(FileOperation::LOAD, FileFailure::CANNOT_READ, path,
                              TEXT_CANNOT_ACCESS_FILE, ReadErrorText(errno));
  }
  FileResult result = LoadSongImage(song, image);
  // The decoder sees only bytes and leaves the path empty, so it is filled in for refused images
  // too.
  result.path = path;
  if (result) song.Host().FileLoaded(song, path);
  return result;
}

FileResult Save(Song& song, const char* path) {
  std::vector<uint8_t> image = EncodeSong(song);
  WriteFailure failure;
  if (!WriteFileAtomically(path, image, &failure)) {
    // An interrupted command line says so itself; the file was never at fault.
    if (failure.error == EINTR) {
      return FileResult::Failed(FileOperation::SAVE, FileFailure::INTERRUPTED, path,
                                FileResult::NO_TEXT);
    }
    return FileResult::Failed(FileOperation::SAVE, FileFailure::CANNOT_WRITE, path,
                              TEXT_CANNOT_ACCESS_FILE, failure.reason);
  }
  song.Host().FileSaved(song, path);
  return FileResult::Done(FileOperation::SAVE, path);
}
