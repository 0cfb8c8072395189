#include "edit/resolution.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "edit/range_ops.h"
#include "model/track_list.h"

namespace {

constexpr int64_t MAX_LENGTH = 255;

int64_t Scaled(int32_t x, int factor) { return int64_t{x} * factor; }

bool FitsAStep(int64_t x) {
  return x >= std::numeric_limits<int32_t>::min() && x <= std::numeric_limits<int32_t>::max();
}

int32_t ClampedStep(int64_t x) {
  return static_cast<int32_t>(std::clamp<int64_t>(x, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool IncreaseResolution(Song& song, int factor) {
  if (factor < 1) return false;
  SongInfo& info = song.info;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    // Held melody notes keep their sound length; drums, pipi bursts and events
    // have no length to keep.
    const bool stretch = t < MELODY_TRACK_COUNT && info.tracks[t].pipi == 0;
    Note* next = nullptr;
    for (Note* r = info.tracks[t].first; r != nullptr; r = next) {
      next = r->next;
      // A record whose new step would not fit 32 bits (only a damaged file
      // has one so far out) leaves the song, as records off the grid do when
      // reducing; wrapped around it would break the order of the list.
      if (!FitsAStep(Scaled(r->x, factor))) {
        ReleaseRecord(info.tracks[t], r);
        continue;
      }
      r->x = static_cast<int32_t>(Scaled(r->x, factor));
      if (stretch && IsKeyed(*r)) {
        r->length = static_cast<uint8_t>(std::min(int64_t{r->length} * factor, MAX_LENGTH));
      }
    }
  }
  for (int t = 0; t < TRACK_COUNT; ++t) TrimOverlaps(song, t);
  info.wait = static_cast<uint16_t>(std::max(info.wait / factor, 1));
  info.loop_start = ClampedStep(Scaled(info.loop_start, factor));
  info.loop_end = ClampedStep(Scaled(info.loop_end, factor));
  const int64_t steps = int64_t{info.steps_per_beat} * factor;
  if (steps >= 1 && steps <= 255) info.steps_per_beat = static_cast<uint8_t>(steps);
  song.Host().GridChanged(song);
  return true;
}

bool ReduceResolution(Song& song, int factor) {
  if (factor < 2) return false;
  SongInfo& info = song.info;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    Note* r = info.tracks[t].first;
    while (r != nullptr) {
      Note* next = r->next;
      if (r->x % factor != 0) {
        ReleaseRecord(info.tracks[t], r);
      } else {
        r->x /= factor;
        if (r->length != 1) r->length = static_cast<uint8_t>(std::max(r->length / factor, 1));
      }
      r = next;
    }
  }
  for (int t = 0; t < TRACK_COUNT; ++t) TrimOverlaps(song, t);
  info.wait = static_cast<uint16_t>(int64_t{info.wait} * factor);  // keeps the low 16 bits
  info.loop_start /= factor;
  info.loop_end /= factor;
  const int64_t steps = info.steps_per_beat / factor;
  if (steps >= 1 && steps <= 255) info.steps_per_beat = static_cast<uint8_t>(steps);
  song.Host().GridChanged(song);
  return true;
}

void ResolutionFollowUp(Song& song) { song.Host().TimeBaseChanged(song); }
