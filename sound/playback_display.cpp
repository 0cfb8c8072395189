/*
 * Passes the newest position and scroll request between threads through atomics, without a queue:
 * a later post replaces an earlier one that nobody read.
 */
#include "sound/playback_display.h"

void PlaybackDisplay::PostPosition(int32_t measure, int32_t step_in_measure) {
  bool changed = false;
  if (measure_.load(std::memory_order_relaxed) != measure) {
    measure_.store(measure, std::memory_order_relaxed);
    changed = true;
  }
  if (step_.load(std::memory_order_relaxed) != step_in_measure) {
    step_.store(step_in_measure, std::memory_order_relaxed);
    changed = true;
  }
  // Released after both stores, so a reader that sees the new count through PositionChanges also
  // sees texts at least that new.
  if (changed) position_changes_.fetch_add(1, std::memory_order_release);
}

void PlaybackDisplay::PostFollow(int32_t scroll_x) {
  follow_.store(scroll_x, std::memory_order_release);
}

bool PlaybackDisplay::TakeFollow(int32_t* scroll_x) {
  // Taking and clearing in one exchange keeps a request posted meanwhile from being lost. The
  // marker lies outside the int32_t range, so no scroll position can be mistaken for it.
  int64_t request = follow_.exchange(NO_FOLLOW, std::memory_order_acq_rel);
  if (request == NO_FOLLOW) return false;
  *scroll_x = int32_t(request);
  return true;
}

void PlaybackDisplay::SetShownPosition(int32_t measure, int32_t step_in_measure) {
  PostPosition(measure, step_in_measure);
}

void PlaybackDisplay::Reset() {
  measure_.store(0, std::memory_order_relaxed);
  step_.store(0, std::memory_order_relaxed);
  position_changes_.store(0, std::memory_order_relaxed);
  follow_.store(NO_FOLLOW, std::memory_order_relaxed);
}
