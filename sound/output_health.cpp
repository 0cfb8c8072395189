/*
 * Times each callback and turns the result into load and lateness figures. Begin reads the clock
 * and End, after the mixing, reads it again, compares both readings with the length of the block
 * in nanoseconds, and hands the load to NoteLoad. One thread writes the figures, so a separate
 * load and store is enough to raise a maximum; Read combines them for other threads.
 */
#include "sound/output_health.h"

#include <algorithm>
#include <chrono>

namespace {
constexpr uint64_t NS_PER_SECOND = 1'000'000'000;
constexpr uint64_t PERCENT = 100;
}  // namespace

uint64_t SteadyNanoseconds() {
  using namespace std::chrono;
  return uint64_t(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}

void OutputHealth::Restart(uint32_t rate) {
  rate_ = rate;
  begun_ = false;
  last_begin_ = 0;
  window_start_ = 0;
  worst_this_window_.store(0, std::memory_order_relaxed);
  worst_last_window_.store(0, std::memory_order_relaxed);
  peak_.store(0, std::memory_order_relaxed);
  late_.store(0, std::memory_order_relaxed);
  callbacks_.store(0, std::memory_order_relaxed);
}

// Rounds down: 1024 frames at 48000 Hz give 21333333 ns. Gives 0 before Restart has set a rate,
// which End takes as nothing to measure against.
uint64_t OutputHealth::PeriodNs(size_t frames) const {
  return rate_ == 0 ? 0 : uint64_t(frames) * NS_PER_SECOND / rate_;
}

uint64_t OutputHealth::Begin() { return clock_(); }

void OutputHealth::End(uint64_t began, size_t frames) {
  const uint64_t period = PeriodNs(frames);
  // The first callback after Restart has no predecessor, so it never counts as late. With a period
  // of 21333333 ns, a gap above 42666666 ns does.
  if (begun_ && period > 0 && began - last_begin_ > LATE_GAP_PERIODS * period) {
    late_.fetch_add(1, std::memory_order_relaxed);
  }
  if (!begun_) window_start_ = began;
  begun_ = true;
  last_begin_ = began;
  callbacks_.fetch_add(1, std::memory_order_relaxed);
  if (period == 0) return;
  const uint64_t spent = clock_() - began;
  // Spending 6400000 ns of a 21333333 ns period gives 30. The figure passes 100 when mixing
  // outlasts the period, and is capped to fit 32 bits.
  NoteLoad(began, uint32_t(std::min<uint64_t>(spent * PERCENT / period, UINT32_MAX)));
}

// Two windows of a second: the figure shown is the worst of the one running
// and the one before, so a spike stays in sight for at least a second.
void OutputHealth::NoteLoad(uint64_t began, uint32_t load_percent) {
  const uint64_t since = began - window_start_;
  if (since >= LOAD_WINDOW_NS) {
    // A gap of two windows or more means the finished window is too old to show, so 0 takes its
    // place: 1.3 s after the window's start its worst is kept, 2.5 s after it is dropped.
    const bool next_window = since < 2 * LOAD_WINDOW_NS;
    worst_last_window_.store(next_window ? worst_this_window_.load(std::memory_order_relaxed) : 0,
                             std::memory_order_relaxed);
    worst_this_window_.store(0, std::memory_order_relaxed);
    window_start_ = began;
  }
  if (load_percent > worst_this_window_.load(std::memory_order_relaxed)) {
    worst_this_window_.store(load_percent, std::memory_order_relaxed);
  }
  if (load_percent > peak_.load(std::memory_order_relaxed))
    peak_.store(load_percent, std::memory_order_relaxed);
}

HealthFigures OutputHealth::Read() const {
  HealthFigures figures;
  figures.load_percent = std::max(worst_this_window_.load(std::memory_order_relaxed),
                                  worst_last_window_.load(std::memory_order_relaxed));
  figures.peak_load_percent = peak_.load(std::memory_order_relaxed);
  figures.late_callbacks = late_.load(std::memory_order_relaxed);
  figures.callbacks = callbacks_.load(std::memory_order_relaxed);
  return figures;
}
