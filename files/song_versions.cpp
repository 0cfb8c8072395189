/*
 * Saves the previous contents of a song file under numbered names. Version files are found by
 * computing their names, not by listing the folder, so the stem, the hash and the number must come
 * out the same on each save for the older versions to be found and moved.
 */
#include "files/song_versions.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/atomic_file.h"
#include "base/paths.h"
#include "base/regular_file.h"
#include "files/song_reader.h"
#include "model/song.h"

namespace {

std::string AbsolutePath(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  // A path that cannot be resolved, such as one whose file does not exist, is hashed as it was
  // spelt.
  if (!resolved) return path;
  std::string absolute = resolved;
  free(resolved);
  return absolute;
}

uint32_t PathHash(const std::string& path) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : path) hash = (hash ^ c) * 16777619u;
  return hash;
}

std::string Stem(const std::string& song_path) {
  std::string name = FileNamePart(song_path);
  // The length test leaves a file named just ".kan" with its name instead of an empty stem.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".kan") == 0)
    name.resize(name.size() - 4);
  return name;
}

}  // namespace

std::string SongVersionPath(const std::string& folder, const std::string& song_path, int n) {
  char digits[8];
  // The mask leaves 24 bits, so there are exactly six digits, and they fit the buffer with their
  // NUL.
  std::snprintf(digits, sizeof digits, "%06x", PathHash(AbsolutePath(song_path)) & 0xffffff);
  const std::string ending = std::string("-") + digits + "." + std::to_string(n) + ".kan";
  // The hash tells songs apart, so a long name may lose its end to make room.
  return folder + "/" + NameCutTo(Stem(song_path), NAME_MAX - ending.size()) + ending;
}

bool KeepSongVersion(const std::string& folder, const std::string& song_path, int limit,
                     std::span<const uint8_t> new_image) {
  if (limit <= 0) return true;
  limit = std::min(limit, SONG_VERSIONS_HIGHEST);
  std::vector<uint8_t> old_image;
  // Nothing is replaced (or nothing a song file could be).
  if (!ReadRegularFile(song_path.c_str(), LargestSongFile(NOTES_PER_TRACK), old_image)) return true;
  // Saving an unchanged song must not push an older version out.
  if (std::equal(old_image.begin(), old_image.end(), new_image.begin(), new_image.end()))
    return true;
  if (!MakeFolders(folder)) return false;
  // Numbers above the limit go too, so a lowered limit tidies up.
  for (int n = SONG_VERSIONS_HIGHEST; n >= limit; --n)
    unlink(SongVersionPath(folder, song_path, n).c_str());
  // Goes downwards so that each target is already free. With limit 3, numbers 3 to 99 are deleted,
  // then 2 becomes 3 and 1 becomes 2; going upwards, 1 would overwrite 2.
  for (int n = limit - 1; n >= 1; --n) {
    std::string from = SongVersionPath(folder, song_path, n);
    if (access(from.c_str(), F_OK) == 0)
      rename(from.c_str(), SongVersionPath(folder, song_path, n + 1).c_str());
  }
  return WriteFileAtomically(SongVersionPath(folder, song_path, 1).c_str(), old_image);
}
