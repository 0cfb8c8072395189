/*
 * Moves a song's default pans and volumes to and from a file beside it, as one flat list in which
 * track t has its pan at 2t and its volume at 2t + 1.
 */
#include "shell/auto_pan_volume.h"

#include <algorithm>

#include "files/pan_volume_file.h"
#include "model/song.h"

namespace {

constexpr int MAX_PAN = 12;
constexpr int MAX_VOLUME = 254;

// The cast comes before the limit, so -1 becomes 255 and is then held to top, 12 for a pan.
uint8_t Held(int value, int top) {
  return static_cast<uint8_t>(std::min<int>(static_cast<uint8_t>(value), top));
}

}  // namespace

bool AutoLoadPanVolume(Song& song, const std::string& song_path) {
  const std::string path = AutoPanVolumePath(song_path);
  PanVolumeNumbers numbers{};
  int count = 0;
  if (path.empty() || !ReadPanVolumeFile(path, numbers, count)) return false;
  for (int i = 0; i < count; ++i) {
    const int track = i / 2;
    if (i % 2 == 0) {
      song.default_pan[track] = Held(numbers[i], MAX_PAN);
    } else {
      song.default_volume[track] = Held(numbers[i], MAX_VOLUME);
    }
  }
  return true;
}

bool AutoSavePanVolume(const Song& song, const std::string& song_path) {
  const std::string path = AutoPanVolumePath(song_path);
  if (path.empty()) return false;
  PanVolumeNumbers numbers{};
  for (int t = 0; t < TRACK_COUNT; ++t) {
    numbers[2 * t] = song.default_pan[t];
    numbers[2 * t + 1] = song.default_volume[t];
  }
  return WritePanVolumeFile(path, numbers);
}
