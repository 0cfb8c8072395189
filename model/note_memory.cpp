// Compacts every track's records into pool slots 0..n-1 in score order.
#include <memory>

#include "model/song.h"

namespace {

struct RecordValues {
  int32_t x;
  uint8_t length;
  uint8_t key;
  uint8_t volume;
  uint8_t pan;
};

void CompactTrack(TrackInfo& track, RecordValues* scratch) {
  int n = 0;
  for (const Note* r = track.first; r && n < NOTES_PER_TRACK; r = r->next) {
    scratch[n++] = RecordValues{r->x, r->length, r->key, r->volume, r->pan};
  }
  if (n == 0) return;
  Note* pool = track.pool;
  for (int i = 0; i < n; ++i) {
    Note& slot = pool[i];
    slot.prev = i > 0 ? &pool[i - 1] : nullptr;
    slot.next = i + 1 < n ? &pool[i + 1] : nullptr;
    slot.x = scratch[i].x;
    slot.length = scratch[i].length;
    slot.key = scratch[i].key;
    slot.volume = scratch[i].volume;
    slot.pan = scratch[i].pan;
  }
  for (int i = n; i < NOTES_PER_TRACK; ++i) pool[i] = Note{};
  track.first = &pool[0];
}

}  // namespace

void Song::RebuildNoteMemory() {
  // Values only: the pool is rewritten in place while they are read back.
  auto scratch = std::make_unique<RecordValues[]>(NOTES_PER_TRACK);
  for (TrackInfo& track : info.tracks) CompactTrack(track, scratch.get());
  host_->PositionsReset(*this);
  host_->GridChanged(*this);
}
