// How long the step could be held up by a waveform or drum change: one thread
// changes banks as a user walking through the instruments list would, while a
// second takes and drops the voice lock as the step does and keeps the longest
// wait it saw ("longest_wait_us"). Building the buffers must happen outside
// the lock, so that figure stays at a few microseconds whatever the octaves.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "sound/sound_device.h"
#include "sound/voice_state.h"
#include "sound/voices.h"

namespace {

using Clock = std::chrono::steady_clock;

class StepSide {
 public:
  StepSide()
      : thread_([this] {
          while (!stop_.load(std::memory_order_relaxed)) {
            const auto asked = Clock::now();
            { std::lock_guard<std::mutex> hold(VoiceLock()); }
            longest_ = std::max(longest_, Clock::now() - asked);
          }
        }) {}
  ~StepSide() { Stop(); }
  // Stops the thread; the longest wait it saw, in microseconds.
  double Stop() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    return std::chrono::duration<double, std::micro>(longest_).count();
  }

 private:
  std::atomic<bool> stop_{false};
  Clock::duration longest_{};
  std::thread thread_;
};

template <typename Change>
void MeasureWaits(benchmark::State& state, Change change) {
  SoundInitOffline(48000);
  LoadWaveTable();
  StepSide step;
  int i = 0;
  for (auto _ : state) change(i++);
  state.counters["longest_wait_us"] = step.Stop();
  SoundShutdown();
}

// The floor: the same lock taken by nobody else, so what is left is the
// machine's own scheduling.
void BM_NoChange(benchmark::State& state) {
  MeasureWaits(state, [](int) { benchmark::DoNotOptimize(Clock::now()); });
}
BENCHMARK(BM_NoChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WaveformChange(benchmark::State& state) {
  MeasureWaits(state, [](int i) { SetWaveform(i % 8, i % 100, i / 100 % 2); });
}
BENCHMARK(BM_WaveformChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DrumChange(benchmark::State& state) {
  MeasureWaits(state, [](int i) { LoadDrum(DRUM_NAMES[i % 42], i % 8); });
}
BENCHMARK(BM_DrumChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
