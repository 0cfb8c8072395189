// Range operations on one or two tracks: overlap trim, delete, copy, pan and
// key shifts, track swap.
#include "edit/range_ops.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "model/track_list.h"

namespace {

constexpr int32_t LAST_STEP = std::numeric_limits<int32_t>::max();
constexpr uint8_t PAN_MIRROR = 254;
constexpr int MAX_PAN = 12;
constexpr int MAX_KEY = 95;

int32_t ClampToStep(int64_t x) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(x, std::numeric_limits<int32_t>::min(), LAST_STEP));
}

// Moves a value up by an amount, to at most top, or down, to at least 0.
uint8_t ShiftClamped(uint8_t v, const EditRange& range, int top) {
  if (range.mode == 0) return static_cast<uint8_t>(std::min(v + range.value, top));
  return static_cast<uint8_t>(std::max(v - range.value, 0));
}

struct CopiedRecord {
  int32_t offset;
  uint8_t length, key, volume, pan;
};

// Takes `wanted` free records one by one, the lowest first, chained by their
// links; when the pool runs out every one is given back and false returned.
bool TakeChain(const Song& song, Note* pool, int64_t wanted, Note*& head, Note*& tail) {
  head = nullptr;
  tail = nullptr;
  for (int64_t taken = 0; taken < wanted; ++taken) {
    Note* r = song.FindFreeRecord(pool);
    if (r == nullptr) {
      for (Note* q = head; q != nullptr; q = q->next) q->length = 0;
      return false;
    }
    r->length = 1;  // in use from here on, so the next search passes it
    r->prev = tail;
    r->next = nullptr;
    (tail == nullptr ? head : tail->next) = r;
    tail = r;
  }
  return true;
}

// Links a filled chain into a track whose steps from dest_x on were cleared.
void LinkChain(TrackInfo& dest, Note* head, Note* tail, int32_t dest_x) {
  if (dest.first == nullptr) {
    dest.first = head;
  } else if (tail->x < dest.first->x) {
    tail->next = dest.first;
    dest.first->prev = tail;
    dest.first = head;
  } else {
    Note* after = dest.first;
    while (after->next != nullptr && after->next->x < dest_x) after = after->next;
    tail->next = after->next;
    if (after->next != nullptr) after->next->prev = tail;
    after->next = head;
    head->prev = after;
  }
}

}  // namespace

bool TrimOverlaps(Song& song, int track) {
  Note* r = song.info.tracks[track].first;
  while (r != nullptr && !IsKeyed(*r)) r = r->next;
  while (r != nullptr) {
    Note* n = KeyedAfter(r);
    if (n == nullptr) break;
    if (int64_t{r->x} + r->length > n->x) r->length = static_cast<uint8_t>(n->x - r->x);
    r = n;
  }
  return true;
}

bool DeleteRange(Song& song, const EditRange& range) {
  TrackInfo& t = song.info.tracks[range.track];
  if (t.first == nullptr) return false;
  if (range.to < t.first->x || range.from > LastRecord(t)->x) return false;

  Note* run = FirstAtOrAfter(t, range.from);
  if (run == nullptr || run->x > range.to) return true;
  Note* before = run->prev;
  Note* after = run;
  // Released in place and cut out below in one splice.
  while (after != nullptr && after->x <= range.to) {
    after->length = 0;
    after->key = NO_CHANGE;
    after->volume = NO_CHANGE;
    after->pan = NO_CHANGE;
    after = after->next;
  }
  if (before == nullptr) {
    t.first = after;
  } else {
    before->next = after;
  }
  if (after != nullptr) after->prev = before;
  return true;
}

bool CopyRange(Song& song, const EditRange& range) {
  // Negative repetitions cannot come from any caller and would make the chain
  // below empty; treat them like 0.
  if (range.times <= 0) return false;
  const int n = song.CountRecords(range.track, &range);
  if (n == 0) return false;

  // Taken before anything changes: source and destination may be the same track.
  auto buffer = std::make_unique<CopiedRecord[]>(n);
  Note* source = FirstAtOrAfter(song.info.tracks[range.track], range.from);
  for (int j = 0; j < n; ++j, source = source->next) {
    buffer[j] = {source->x - range.from, source->length, source->key, source->volume, source->pan};
  }

  const int64_t period = int64_t{range.to} - range.from + 1;
  const int dest_track = range.value;
  TrackInfo& dest = song.info.tracks[dest_track];
  EditRange clear{};
  clear.track = static_cast<int8_t>(dest_track);
  clear.from = range.dest_x;
  clear.to = ClampToStep(range.dest_x + period * range.times - 1);
  DeleteRange(song, clear);

  // A copy that would land past the last step has no room, like a full pool.
  const int64_t last_x = int64_t{range.dest_x} + period * (range.times - 1) + buffer[n - 1].offset;
  const int64_t wanted = int64_t{n} * range.times;
  Note* head = nullptr;
  Note* tail = nullptr;
  if (last_x > LAST_STEP || !TakeChain(song, dest.pool, wanted, head, tail)) return false;

  Note* r = head;
  for (int32_t i = 0; i < range.times; ++i) {
    for (int j = 0; j < n; ++j, r = r->next) {
      r->x = static_cast<int32_t>(i * period + range.dest_x + buffer[j].offset);
      r->length = buffer[j].length;
      r->key = buffer[j].key;
      r->volume = buffer[j].volume;
      r->pan = buffer[j].pan;
    }
  }

  LinkChain(dest, head, tail, range.dest_x);
  return true;
}

bool ShiftPan(Song& song, const EditRange& range) {
  return ChangeRecordsInRange(song, range, [&range](Note& r) {
    if (r.pan == NO_CHANGE) return;
    if (range.value == PAN_MIRROR) {
      r.pan = static_cast<uint8_t>(MAX_PAN - r.pan);
    } else {
      r.pan = ShiftClamped(r.pan, range, MAX_PAN);
    }
  });
}

bool Transpose(Song& song, const EditRange& range) {
  return ChangeRecordsInRange(song, range, [&range](Note& r) {
    if (IsKeyed(r)) r.key = ShiftClamped(r.key, range, MAX_KEY);
  });
}

bool SwapTracks(Song& song, const EditRange& range) {
  const int a = range.track;
  const int b = range.value;
  std::swap(song.info.tracks[a], song.info.tracks[b]);
  std::swap(song.default_pan[a], song.default_pan[b]);
  std::swap(song.default_volume[a], song.default_volume[b]);
  return true;
}
