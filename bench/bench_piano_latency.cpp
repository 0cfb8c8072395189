// How long a key of the playable keyboard waits for its sound. The mixer
// starts a buffer at the next frame it mixes, so the sound waits for the
// output's next pull (at most one pull of frames) and then for what the device
// buffers behind it. Reported as counters, not times:
//   frames_to_sound  frames from StartPreview to the first non-silent output
//                    frame through the mixer, the key landing right after a pull
//   frames_per_pull  the frames the sound card granted per pull (asked: the
//                    driver's default, or KANTIVA_AUDIO_FRAMES), with the output's name as label
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "sound/offline_render.h"
#include "sound/sound_device.h"
#include "sound/voices.h"

namespace {

constexpr size_t PULL_FRAMES = 256;

int64_t FirstSoundingFrame(const std::vector<int16_t>& interleaved) {
  for (size_t i = 0; i < interleaved.size(); ++i) {
    if (interleaved[i] != 0) return static_cast<int64_t>(i / 2);
  }
  return -1;
}

void BM_PianoKeyToFirstSound(benchmark::State& state) {
  SoundInitOffline(48000);
  LoadWaveTable();
  SetWaveform(0, 0, 0);
  Mixer* mixer = SoundMixer();
  int64_t worst = 0;
  for (auto _ : state) {
    RenderFrames(mixer, PULL_FRAMES);
    StartPreview(33, 0, 1000, 0);
    const int64_t first = FirstSoundingFrame(RenderFrames(mixer, 4 * PULL_FRAMES));
    StopPreview(33, 0, 0);
    if (first < 0) {
      state.SkipWithError("the key never sounded");
      break;
    }
    worst = std::max(worst, first);
  }
  state.counters["frames_to_sound"] = static_cast<double>(worst);
  SoundShutdown();
}
BENCHMARK(BM_PianoKeyToFirstSound)->Unit(benchmark::kMicrosecond);

void BM_SoundCardPull(benchmark::State& state) {
  SoundInit();
  for (auto _ : state) benchmark::DoNotOptimize(SoundOutputFrames());
  state.counters["frames_per_pull"] = static_cast<double>(SoundOutputFrames());
  state.SetLabel(SoundOutputName());
  SoundShutdown();
}
BENCHMARK(BM_SoundCardPull)->Iterations(1);

}  // namespace
