// How well a real-time output keeps up, measured on the output's own thread
// around each pull of the mixer: the share of the period spent mixing (the
// load) and the callbacks that came late (a likely dropout).
//
// Threads. Begin and End run on the output's thread only and must never
// allocate or wait: two clock reads and a few relaxed atomic stores. Read may
// run on any thread at any time; a figure read while a callback updates it is
// at worst one callback old. Restart runs before the output pulls its first
// frame (the thread that starts pulling is ordered after it).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

struct HealthFigures {
  uint32_t load_percent = 0;       // the worst share of a period spent mixing, over the last second
  uint32_t peak_load_percent = 0;  // the same since the output opened
  uint64_t late_callbacks = 0;     // since the output opened
  uint64_t callbacks = 0;
};

// Nanoseconds of a steady clock; tests give a clock of their own.
using NanosecondClock = uint64_t (*)();
uint64_t SteadyNanoseconds();

class OutputHealth {
 public:
  // A device holds about two periods of sound; a callback that starts more
  // than this many periods after the one before has likely let it run dry.
  static constexpr uint64_t LATE_GAP_PERIODS = 2;
  static constexpr uint64_t LOAD_WINDOW_NS = 1'000'000'000;

  explicit OutputHealth(NanosecondClock clock = SteadyNanoseconds) : clock_(clock) {}

  // Forgets every figure: the counts start again for a newly opened output.
  void Restart(uint32_t rate);
  // Around the mixing of one callback's `frames` frames; Begin's result goes to End.
  uint64_t Begin();
  void End(uint64_t began, size_t frames);
  HealthFigures Read() const;

 private:
  uint64_t PeriodNs(size_t frames) const;
  void NoteLoad(uint64_t began, uint32_t load_percent);

  NanosecondClock clock_;
  uint32_t rate_ = 0;
  // The output's thread only.
  uint64_t last_begin_ = 0;
  bool begun_ = false;
  uint64_t window_start_ = 0;
  // Written by the output's thread, read anywhere.
  std::atomic<uint32_t> worst_this_window_{0};
  std::atomic<uint32_t> worst_last_window_{0};
  std::atomic<uint32_t> peak_{0};
  std::atomic<uint64_t> late_{0};
  std::atomic<uint64_t> callbacks_{0};
};

// Measures one callback: made before the mixing, ended when it goes out of scope.
class HealthProbe {
 public:
  HealthProbe(OutputHealth& health, size_t frames)
      : health_(health), frames_(frames), began_(health.Begin()) {}
  ~HealthProbe() { health_.End(began_, frames_); }
  HealthProbe(const HealthProbe&) = delete;
  HealthProbe& operator=(const HealthProbe&) = delete;

 private:
  OutputHealth& health_;
  size_t frames_;
  uint64_t began_;
};
