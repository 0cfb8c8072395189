// AddVolumeEvents: fill each note of a range with volume events and lay a curve
// over each note on its own, or clear such events again.
#include "edit/volume_events.h"

#include "edit/volume_curves.h"
#include "edit/volume_shape.h"
#include "model/track_list.h"

namespace {

constexpr int CLEAR_EVENTS = 20;
constexpr int SMALL_AT_END = 8;
constexpr int LAST_CURVE_KIND = 19;
constexpr int CURVE_OF_KIND = 64;

}  // namespace

bool AddVolumeEvents(Song& song, const EditRange& range, int kind) {
  if (song.CountRecords(range.track, &range) == 0) return false;
  TrackInfo& t = song.info.tracks[range.track];

  Note* r = FirstAtOrAfter(t, range.from);
  while (r != nullptr && r->x <= range.to) {
    Note* const following = r->next;  // inserted events are not visited
    const int64_t end = int64_t{r->x} + r->length - 1;
    // Walks along r's span so each step is looked up once.
    Note* cursor = r;
    for (int d = 2; d <= r->length; ++d) {
      const int64_t p = int64_t{r->x} + d - 1;
      if (p < range.from || p > range.to) continue;
      while (cursor->next != nullptr && cursor->next->x <= p) cursor = cursor->next;
      const bool occupied = cursor->x == p;
      if (kind == CLEAR_EVENTS) {
        if (occupied) {
          Note* gone = cursor;
          cursor = cursor->prev;
          RemoveRecord(t, gone);
        }
      } else if (kind < CLEAR_EVENTS && !occupied && (kind != SMALL_AT_END || p >= end - 2)) {
        Note* event = song.FindFreeRecord(t.pool);
        if (event == nullptr) return false;
        *event =
            Note{nullptr, nullptr, static_cast<int32_t>(p), 1, NO_CHANGE, r->volume, NO_CHANGE};
        LinkAfter(event, cursor);
        cursor = event;
      }
    }
    if (kind >= 1 && kind <= LAST_CURVE_KIND && IsKeyed(*r)) {
      EditRange span{};
      span.track = range.track;
      span.from = r->x;
      span.to = static_cast<int32_t>(end);
      span.value = 1;
      span.mode = static_cast<uint8_t>(kind + CURVE_OF_KIND);
      ShapeVolume(song, span);
    }
    r = kind == CLEAR_EVENTS ? r->next : following;
  }
  return true;
}
