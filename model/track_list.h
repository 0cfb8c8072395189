// Small list surgery shared by the song's own record operations and the editing
// operations. Every helper keeps the track's list doubly linked and in strictly
// increasing x; none allocates.
#pragma once

#include <cstdint>

#include "model/song.h"

// First record of the list with x >= step, or null.
Note* FirstAtOrAfter(const TrackInfo& track, int32_t step);
// The record starting exactly at step, or null.
Note* RecordAt(const TrackInfo& track, int32_t step);
Note* LastRecord(const TrackInfo& track);

// Takes r out of the list; r keeps its own links and fields.
void Unlink(TrackInfo& track, Note* r);
// Unlinks r and marks it free, the way every removal leaves a record.
void RemoveRecord(TrackInfo& track, Note* r);

// Removes r as a range deletion does: free, and key, volume and pan cleared.
void ReleaseRecord(TrackInfo& track, Note* r);

// Links the unlinked record r in before `before`, or at the end when `before`
// is null.
void LinkBefore(TrackInfo& track, Note* r, Note* before);
// Links the unlinked record r in right after `after`.
void LinkAfter(Note* r, Note* after);
// Links r in at its own x, which must not be taken yet.
void LinkInOrder(TrackInfo& track, Note* r);

// The nearest keyed record before r in list order, or null.
Note* KeyedBefore(Note* r);
Note* KeyedAfter(Note* r);
// Shortens the nearest keyed record before r so that it ends at step.
void ShortenKeyedBefore(Note* r, int32_t step);

inline bool IsKeyed(const Note& r) { return r.key != NO_CHANGE; }

// Calls change(record) for each record of range.track that starts in
// range.from..range.to, in list order; false when there is none. change may
// rewrite the record's values but not its links.
template <typename Change>
bool ChangeRecordsInRange(Song& song, const EditRange& range, Change change) {
  const int n = song.CountRecords(range.track, &range);
  if (n == 0) return false;
  Note* r = FirstAtOrAfter(song.info.tracks[range.track], range.from);
  for (int k = 0; k < n; ++k, r = r->next) change(*r);
  return true;
}
