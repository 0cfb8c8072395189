// The whole-song undo ring: UNDO_SLOTS snapshots kept inside the song object.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/song.h"
#include "model/song_storage.h"

namespace {

static_assert(sizeof(Note) == 24, "slot numbers divide byte offsets by 8 * 3");
constexpr uint32_t INVERSE_OF_3 = 0xaaaaaaabu;  // times a multiple of 3: an exact division

// A push converts 65536 records, so this loop is the cost of every edit. Links
// point into their own pool (the list invariants): the byte offset of a link
// is a multiple of 24, divided exactly by a shift and a 32-bit multiply. A null
// link packs to NO_SLOT; a stray link would pack to some number that restores
// to a record of the same pool or to null, never to memory outside it.
inline uint16_t SlotOf(const Note* link, uintptr_t pool_base) {
  const uint32_t offset = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(link) - pool_base);
  const uint16_t slot = static_cast<uint16_t>((offset >> 3) * INVERSE_OF_3);
  return link ? slot : NO_SLOT;
}

inline Note* LinkOf(uint16_t slot, Note* pool) {
  return slot < NOTES_PER_TRACK ? pool + slot : nullptr;
}

// x, length, key, volume and pan lie side by side in both layouts.
constexpr size_t VALUE_BYTES = sizeof(int32_t) + 4 * sizeof(uint8_t);
static_assert(offsetof(Note, pan) + 1 - offsetof(Note, x) == VALUE_BYTES);
static_assert(offsetof(PackedNote, pan) + 1 - offsetof(PackedNote, x) == VALUE_BYTES);
static_assert(offsetof(PackedNote, next) == offsetof(PackedNote, prev) + 2);

#if defined(__SSE2__)
// Both links of a record at once; the same results as SlotOf.
inline uint32_t PackedLinks(const Note& n, __m128i base, __m128i inverse) {
  const __m128i links = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&n.prev));
  __m128i null = _mm_cmpeq_epi32(links, _mm_setzero_si128());
  null = _mm_and_si128(null, _mm_shuffle_epi32(null, _MM_SHUFFLE(2, 3, 0, 1)));
  const __m128i eighths = _mm_srli_epi64(_mm_sub_epi64(links, base), 3);
  __m128i slots = _mm_or_si128(_mm_mul_epu32(eighths, inverse), null);
  slots = _mm_shuffle_epi32(slots, _MM_SHUFFLE(3, 3, 2, 0));
  slots = _mm_shufflelo_epi16(slots, _MM_SHUFFLE(3, 3, 2, 0));
  return static_cast<uint32_t>(_mm_cvtsi128_si32(slots));
}
#endif

void PackPool(const Note* __restrict pool, PackedNote* __restrict out) {
  static_assert(offsetof(Note, next) == offsetof(Note, prev) + sizeof(Note*));
#if defined(__SSE2__)
  const __m128i base = _mm_set1_epi64x(static_cast<long long>(reinterpret_cast<uintptr_t>(pool)));
  const __m128i inverse = _mm_set1_epi32(static_cast<int>(INVERSE_OF_3));
  for (int i = 0; i < NOTES_PER_TRACK; ++i) {
    const uint32_t links = PackedLinks(pool[i], base, inverse);
    std::memcpy(&out[i].prev, &links, sizeof links);
    std::memcpy(&out[i].x, &pool[i].x, VALUE_BYTES);
  }
#else
  const uintptr_t base = reinterpret_cast<uintptr_t>(pool);
  for (int i = 0; i < NOTES_PER_TRACK; ++i) {
    out[i].prev = SlotOf(pool[i].prev, base);
    out[i].next = SlotOf(pool[i].next, base);
    std::memcpy(&out[i].x, &pool[i].x, VALUE_BYTES);
  }
#endif
}

void UnpackPool(const PackedNote* __restrict in, Note* __restrict pool) {
  for (int i = 0; i < NOTES_PER_TRACK; ++i) {
    const PackedNote& p = in[i];
    Note& n = pool[i];
    n.prev = LinkOf(p.prev, pool);
    n.next = LinkOf(p.next, pool);
    std::memcpy(&n.x, &p.x, VALUE_BYTES);
  }
}

int32_t SlotIndex(int32_t history_index) { return history_index % UNDO_SLOTS; }

}  // namespace

void Song::SaveSnapshot(int32_t index) {
  Snapshot& slot = storage_->slots[SlotIndex(index)];
  CopyHeaderFields(info, slot.header);
  for (int t = 0; t < TRACK_COUNT; ++t) {
    const TrackInfo& track = info.tracks[t];
    slot.header.tracks[t].first = SlotOf(track.first, reinterpret_cast<uintptr_t>(track.pool));
    PackPool(track.pool, slot.notes[t]);
  }
}

// The restored song sounds as it did: its voices are rebuilt with it.
void Song::RestoreSnapshot(int32_t index) {
  const Snapshot& slot = storage_->slots[SlotIndex(index)];
  CopyHeaderFields(slot.header, info);
  for (int t = 0; t < TRACK_COUNT; ++t) {
    TrackInfo& track = info.tracks[t];
    track.first = LinkOf(slot.header.tracks[t].first, track.pool);
    UnpackPool(slot.notes[t], track.pool);
  }
  host_->VoicesChanged(*this);
}

int Song::PushUndo() {
  SaveSnapshot(undo_index);
  // States above the saved one are discarded, the file's state with them.
  if (saved_index > undo_index) saved_index = -1;
  undo_index += 1;
  undo_top = undo_index;
  undo_oldest = std::max(undo_oldest, undo_index - (UNDO_SLOTS - 1));
  const bool could_redo = can_redo;
  // The redo states are gone whatever the result reports: a stale flag would
  // let Redo restore a state below the live one and lose the new edit.
  can_redo = false;
  if (!can_undo) {
    can_undo = true;
    return 1;
  }
  return could_redo ? 2 : 0;
}

int Song::Undo() {
  if (!can_undo) return 1;
  if (undo_index == undo_top) {
    SaveSnapshot(undo_index);
    undo_top = undo_index + 1;
    undo_oldest = std::max(undo_oldest, undo_top - (UNDO_SLOTS - 1));
  }
  undo_index -= 1;
  can_redo = true;
  int result = 0;
  if (undo_index <= undo_oldest) {
    undo_index = undo_oldest;
    can_undo = false;
    result = 2;
  }
  RestoreSnapshot(undo_index);
  return result;
}

int Song::Redo() {
  if (!can_redo) return 1;
  undo_index += 1;
  can_undo = true;
  int result = 0;
  if (undo_index >= undo_top - 1) {
    undo_index = undo_top - 1;
    can_redo = false;
    result = 2;
  }
  RestoreSnapshot(undo_index);
  return result;
}

int Song::DropLastUndo() {
  undo_index -= 1;
  undo_top = undo_index;
  if (undo_index <= undo_oldest) {
    undo_index = undo_oldest;
    can_undo = false;
    return 2;
  }
  return 0;
}

void Song::ClearHistory() {
  undo_index = 0;
  undo_oldest = 0;
  undo_top = 0;
  can_undo = false;
  can_redo = false;
  saved_index = 0;
}
