/*
 * Walks and relinks a track's records, which form a doubly linked list starting at track.first.
 * The searches rely on increasing x, and the insertions change only links, so x must be set before
 * LinkInOrder looks for the place. Removal sets length to 0, which gives the record back to its
 * pool without moving it.
 */
#include "model/track_list.h"

Note* FirstAtOrAfter(const TrackInfo& track, int32_t step) {
  Note* r = track.first;
  while (r != nullptr && r->x < step) r = r->next;
  return r;
}

Note* RecordAt(const TrackInfo& track, int32_t step) {
  Note* r = FirstAtOrAfter(track, step);
  return (r != nullptr && r->x == step) ? r : nullptr;
}

Note* LastRecord(const TrackInfo& track) {
  Note* r = track.first;
  if (r == nullptr) return nullptr;
  while (r->next != nullptr) r = r->next;
  return r;
}

void Unlink(TrackInfo& track, Note* r) {
  if (r->prev == nullptr) {
    track.first = r->next;
  } else {
    r->prev->next = r->next;
  }
  if (r->next != nullptr) r->next->prev = r->prev;
}

void RemoveRecord(TrackInfo& track, Note* r) {
  r->length = 0;
  Unlink(track, r);
}

void ReleaseRecord(TrackInfo& track, Note* r) {
  r->key = NO_CHANGE;
  r->volume = NO_CHANGE;
  r->pan = NO_CHANGE;
  RemoveRecord(track, r);
}

void LinkBefore(TrackInfo& track, Note* r, Note* before) {
  if (before == nullptr) {
    Note* last = LastRecord(track);
    r->prev = last;
    r->next = nullptr;
    if (last == nullptr) {
      track.first = r;
    } else {
      last->next = r;
    }
    return;
  }
  r->prev = before->prev;
  r->next = before;
  if (before->prev == nullptr) {
    track.first = r;
  } else {
    before->prev->next = r;
  }
  // Overwritten last, because the lines above still need the old predecessor.
  before->prev = r;
}

void LinkAfter(Note* r, Note* after) {
  r->prev = after;
  r->next = after->next;
  if (after->next != nullptr) after->next->prev = r;
  after->next = r;
}

void LinkInOrder(TrackInfo& track, Note* r) { LinkBefore(track, r, FirstAtOrAfter(track, r->x)); }

Note* KeyedBefore(Note* r) {
  Note* p = r->prev;
  while (p != nullptr && !IsKeyed(*p)) p = p->prev;
  return p;
}

Note* KeyedAfter(Note* r) {
  Note* n = r->next;
  while (n != nullptr && !IsKeyed(*n)) n = n->next;
  return n;
}

void ShortenKeyedBefore(Note* r, int32_t step) {
  Note* p = KeyedBefore(r);
  // A note at 4 of length 8 ends at 12, so step 10 cuts it to 6. The step must lie past its head,
  // or the length would reach 0 while still linked.
  if (p != nullptr && int64_t{p->x} + p->length > step) {
    p->length = static_cast<uint8_t>(step - p->x);
  }
}
