// Feeds arbitrary bytes to the song file reader. A refused image must leave the
// reset song untouched; an accepted one must keep every list invariant.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "base/message_box.h"
#include "files/song_reader.h"
#include "model/song.h"

namespace {

struct SilentSink : MessageSink {
  int Show(const void*, std::string_view, std::string_view, unsigned) override {
    return MSG_RESULT_OK;
  }
};

bool TrackIsConsistent(const Song& song, const TrackInfo& track) {
  int pool_size = song.info.notes_per_track;
  int in_use = 0;
  for (int i = 0; i < pool_size; ++i) in_use += track.pool[i].length != 0;
  int linked = 0;
  const Note* prev = nullptr;
  for (const Note* n = track.first; n; prev = n, n = n->next) {
    if (n < track.pool || n >= track.pool + pool_size || n->length == 0 || n->prev != prev ||
        (prev && prev->x >= n->x) || ++linked > in_use) {
      return false;
    }
  }
  return linked == in_use;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SilentSink sink;
  static bool installed = (SetMessageSink(&sink), true);
  (void)installed;
  Song& song = TheSong();
  song.Reset();
  bool loaded = LoadSongImage(song, std::span<const uint8_t>(data, size)).ok();
  for (const TrackInfo& track : song.info.tracks) {
    if (!TrackIsConsistent(song, track) || (!loaded && track.first)) std::abort();
  }
  return 0;
}
