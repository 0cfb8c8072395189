// Mixing sixteen sounding voices into 48 kHz stereo, as a device pulls it: the
// eight melody voices hold single-cycle tones across the octaves, the eight
// drum voices loop 22 kHz samples. "x_realtime" is seconds of audio mixed per
// second of CPU time.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "sound/mixer.h"

namespace {

constexpr uint32_t RATE = 48000;

void SixteenVoices(Mixer& mixer) {
  for (int t = 0; t < 8; ++t) {
    int length = 256 >> (t < 2 ? 0 : t - 1);  // the octave cycle lengths 256 .. 8
    std::vector<uint8_t> cycle(length);
    for (int i = 0; i < length; ++i)
      cycle[i] = static_cast<uint8_t>(128 + 100 * std::sin(6.2832 * i / length));
    SoundBuffer b = mixer.CreateBuffer(length, MonoU8Format(22050));
    mixer.WriteBuffer(b, 0, cycle);
    mixer.SetFrequency(b, static_cast<uint32_t>(length * 65.4 * (1 << t) * (1.0 + 0.01 * t)));
    mixer.SetPan(b, (t - 4) * 400);
    mixer.SetVolume(b, -300);
    mixer.Play(b, true);
  }
  for (int d = 0; d < 8; ++d) {
    std::vector<uint8_t> hit(9000 + 1000 * d);
    uint32_t noise = 1 + d;
    for (size_t i = 0; i < hit.size(); ++i) {
      noise = noise * 1664525u + 1013904223u;
      hit[i] = static_cast<uint8_t>(128 + (static_cast<int>(noise >> 24) - 128) *
                                              std::exp(-static_cast<double>(i) / 3000.0));
    }
    SoundBuffer b = mixer.CreateBuffer(static_cast<uint32_t>(hit.size()), MonoU8Format(22050));
    mixer.WriteBuffer(b, 0, hit);
    mixer.SetFrequency(b, 20000 + 800 * d);
    mixer.Play(b, true);
  }
}

// A device pulls whole buffers, so one second of audio is rounded up to a
// whole number of them; the counter counts what was really mixed.
size_t FramesPerSecondInChunks(size_t chunk) { return (RATE + chunk - 1) / chunk * chunk; }

benchmark::Counter SecondsMixedPerIteration(size_t chunk) {
  return benchmark::Counter(static_cast<double>(FramesPerSecondInChunks(chunk)) / RATE,
                            benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MixSixteenVoices(benchmark::State& state) {
  const size_t chunk = static_cast<size_t>(state.range(0));
  Mixer mixer(RATE);
  SixteenVoices(mixer);
  std::vector<int16_t> out(2 * chunk);
  for (auto _ : state) {
    for (size_t done = 0; done < RATE; done += chunk) mixer.Render(out.data(), chunk);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["x_realtime"] = SecondsMixedPerIteration(chunk);
}
BENCHMARK(BM_MixSixteenVoices)->Arg(256)->Arg(4096)->Unit(benchmark::kMillisecond);

void Step(void* counter) { ++*static_cast<uint64_t*>(counter); }

// The same with the step clock splitting blocks every 13 ms.
void BM_MixSixteenVoicesWithSteps(benchmark::State& state) {
  Mixer mixer(RATE);
  SixteenVoices(mixer);
  uint64_t steps = 0;
  mixer.StartStepClock(13, Step, &steps);
  std::vector<int16_t> out(2 * 256);
  for (auto _ : state) {
    for (size_t done = 0; done < RATE; done += 256) mixer.Render(out.data(), 256);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["x_realtime"] = SecondsMixedPerIteration(256);
}
BENCHMARK(BM_MixSixteenVoicesWithSteps)->Unit(benchmark::kMillisecond);

}  // namespace
