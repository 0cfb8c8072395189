// Lookups and removals on the track lists.
#include <cstdint>

#include "base/preferences.h"
#include "model/song.h"
#include "model/track_list.h"

namespace {

bool IsTrack(int track) { return track >= 0 && track < TRACK_COUNT; }

bool Covers(const Note* r, int32_t x) {
  // A record at 8 with length 4 covers steps 8 to 11. The 64-bit sum keeps a head near the int32_t
  // limit from overflowing.
  return r->x <= x && int64_t{x} < int64_t{r->x} + r->length;
}

// The first record of a track, in list order, that sounds at step x.
const Note* CoveringRecord(const TrackInfo& track, int32_t x) {
  // Heads rise in x, so the walk ends at the first one past the step. Where spans overlap the
  // earliest wins, even a pan or volume event.
  for (const Note* r = track.first; r && r->x <= x; r = r->next) {
    if (Covers(r, x)) return r;
  }
  return nullptr;
}

}  // namespace

bool Song::RemoveNoteAt(int32_t x, uint8_t key) {
  TrackInfo& track = info.tracks[current_track];
  Note* r = RecordAt(track, x);
  if (!r || r->key != key) return false;
  // With stretching on, each call takes one step off the end: a note of length 3 goes on the third
  // call. Length 0 marks a free record, so it must then leave the list.
  if (EnablePressNoteStretch) {
    --r->length;
    if (r->length > 0) return true;
  }
  RemoveRecord(track, r);
  return true;
}

bool Song::RemoveRecordAt(int32_t x) {
  TrackInfo& track = info.tracks[current_track];
  Note* r = RecordAt(track, x);
  if (!r) return false;
  RemoveRecord(track, r);
  return true;
}

int Song::FindTrackWithNoteAt(int32_t x, uint8_t key, int preferred_track) const {
  if (IsTrack(preferred_track)) {
    const Note* r = CoveringRecord(info.tracks[preferred_track], x);
    if (r && r->key == key) return preferred_track;
  }
  const int lowest = current_track < MELODY_TRACK_COUNT ? 0 : MELODY_TRACK_COUNT;
  // Only the current track's half is searched, 0 to 7 or 8 to 15, highest track first.
  for (int t = lowest + MELODY_TRACK_COUNT - 1; t >= lowest; --t) {
    const Note* r = CoveringRecord(info.tracks[t], x);
    if (r && r->key == key) return t;
  }
  return -1;
}

int Song::FindNoteSpanAt(int32_t x, uint8_t key, int32_t& first_step, int32_t& last_step,
                         int preferred_track) const {
  const Note* found = nullptr;
  int track = -1;
  if (IsTrack(preferred_track)) {
    const Note* r = CoveringRecord(info.tracks[preferred_track], x);
    // Here any keyed record will do, whatever key was asked for; the other tracks must match the
    // key exactly.
    if (r && r->key != NO_CHANGE) {
      found = r;
      track = preferred_track;
    }
  }
  const int lowest = current_track < MELODY_TRACK_COUNT ? 0 : MELODY_TRACK_COUNT;
  for (int t = lowest + MELODY_TRACK_COUNT - 1; !found && t >= lowest; --t) {
    const Note* r = CoveringRecord(info.tracks[t], x);
    if (r && r->key == key) {
      found = r;
      track = t;
    }
  }
  if (!found) return -1;
  first_step = found->x;
  last_step = found->x + found->length - 1;
  return track;
}

int Song::HeadDistanceAt(int32_t x, int max_distance) const {
  if (max_distance < 0) return -1;
  const int64_t lowest = int64_t{x} - max_distance;
  const int64_t walk_end = int64_t{x} + max_distance;
  for (const Note* r = info.tracks[current_track].first; r && r->x <= walk_end; r = r->next) {
    // With x 10, a record at 8 of length 4 gives 2; a max_distance of 1 passes it over, since 8 is
    // below 9.
    if (r->x >= lowest && Covers(r, x)) return static_cast<int>(x - r->x);
  }
  return -1;
}

Note* Song::FindFreeRecord(Note* pool) const {
  if (!pool) return nullptr;
  for (int i = 0; i < info.notes_per_track; ++i) {
    // The record stays free until its length is set, so a second call before that returns the same
    // one.
    if (pool[i].length == 0) return &pool[i];
  }
  return nullptr;
}

uint16_t Song::CountRecords(int track, const EditRange* range) const {
  if (!IsTrack(track)) return 0;
  uint16_t count = 0;
  const Note* r = info.tracks[track].first;
  if (range) {
    while (r && r->x < range->from) r = r->next;
    // Only heads count: a note starting before the range and sounding into it is left out.
    for (; r && r->x <= range->to; r = r->next) ++count;
  } else {
    for (; r; r = r->next) ++count;
  }
  return count;
}

void Song::CountPoolUsage(int track, int& used, int& free) const {
  used = 0;
  free = 0;
  if (!IsTrack(track) || !info.tracks[track].pool) return;
  const Note* pool = info.tracks[track].pool;
  for (int i = 0; i < NOTES_PER_TRACK; ++i) {
    if (pool[i].length != 0) {
      ++used;
    } else {
      ++free;
    }
  }
}
