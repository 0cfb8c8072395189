// What a sequencer step hands to the user interface instead of drawing: the
// player bar's measure and step texts and the view's follow request. The step
// stores the latest values; the user-interface thread reads them whenever it
// redraws (every field is atomic, so either thread may run at any time).
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

class PlaybackDisplay {
 public:
  // Step side. A text is stored only when it differs from the one shown.
  void PostPosition(int32_t measure, int32_t step_in_measure);
  void PostFollow(int32_t scroll_x);

  // User-interface side.
  int32_t Measure() const { return measure_.load(std::memory_order_relaxed); }
  int32_t StepInMeasure() const { return step_.load(std::memory_order_relaxed); }
  // Counts every change of either text; compare with the last value seen.
  uint32_t PositionChanges() const { return position_changes_.load(std::memory_order_acquire); }
  // The newest follow request not taken yet: true once per request.
  bool TakeFollow(int32_t* scroll_x);
  // The player bar's Start button shows "0" in both fields itself.
  void SetShownPosition(int32_t measure, int32_t step_in_measure);
  // Nothing posted yet; only while no step runs.
  void Reset();

 private:
  std::atomic<int32_t> measure_{0};
  std::atomic<int32_t> step_{0};
  std::atomic<uint32_t> position_changes_{0};
  static constexpr int64_t NO_FOLLOW = std::numeric_limits<int64_t>::min();
  std::atomic<int64_t> follow_{NO_FOLLOW};
};
