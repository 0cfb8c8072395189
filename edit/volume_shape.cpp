// ShapeVolume: add, subtract, scale, or lay a curve over the volumes of a range.
#include "edit/volume_shape.h"

#include <algorithm>

#include "edit/volume_curves.h"
#include "model/track_list.h"

namespace {

constexpr int MAX_VOLUME = 254;

// Needs n of at least 1 and n records linked from r, as the head is read before the loop.
// head_volume may be NO_CHANGE; the first, last and largest terms pass over such records.
CurveTerms MeasureRange(Note* r, int n) {
  CurveTerms terms;
  terms.n = n;
  terms.head_volume = r->volume;
  bool seen = false;
  for (int k = 0; k < n; ++k, r = r->next) {
    if (r->volume == NO_CHANGE) continue;
    if (!seen) {
      terms.first_volume = r->volume;
      terms.first_x = r->x;
      seen = true;
    }
    terms.last_volume = r->volume;
    terms.last_x = r->x;
    terms.largest = std::max<int>(terms.largest, r->volume);
  }
  return terms;
}

uint8_t SimpleVolume(uint8_t mode, uint8_t value, uint8_t volume) {
  switch (mode) {
    // The sum is an int, so 200 + 100 is capped at 254 before the cast could wrap it to 44.
    case VOLUME_ADD: return static_cast<uint8_t>(std::min(volume + value, MAX_VOLUME));
    case VOLUME_SUBTRACT: return static_cast<uint8_t>(std::max(volume - value, 0));
    // The factor is 1/128: value 128 keeps the volume, 64 halves it.
    default: return StoreVolume(value * volume * 0.0078125);
  }
}

}  // namespace

bool ShapeVolume(Song& song, const EditRange& range) {
  if (range.mode == VOLUME_ADD || range.mode == VOLUME_SUBTRACT || range.mode == VOLUME_SCALE) {
    return ChangeRecordsInRange(song, range, [&range](Note& r) {
      if (r.volume != NO_CHANGE) r.volume = SimpleVolume(range.mode, range.value, r.volume);
    });
  }

  const int n = song.CountRecords(range.track, &range);
  if (n == 0) return false;
  Note* const start = FirstAtOrAfter(song.info.tracks[range.track], range.from);

  // Measured before the loop below overwrites volumes, so the terms describe the range as it was.
  CurveTerms terms = MeasureRange(start, n);
  terms.default_volume = song.default_volume[range.track];
  CurveShaper curve(range.mode, terms);
  if (!curve.ChangesAnything()) return true;
  Note* r = start;
  for (int k = 0; k < n; ++k, r = r->next) {
    if (r->volume == NO_CHANGE) {
      // Each record takes one call, Skip or Next, matching the n in the terms.
      curve.Skip();
    } else {
      r->volume = curve.Next(r->x, r->volume);
    }
  }
  return true;
}
