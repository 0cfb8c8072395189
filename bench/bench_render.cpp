// Offline render of a busy sixteen-track song through the whole playback
// engine (sequencer, voices, mixer), reported as a real-time factor.
#include <benchmark/benchmark.h>

#include "files/audio_export.h"
#include "model/song.h"
#include "sound/sound_device.h"
#include "sound/voices.h"

namespace {

class DiscardSink : public RenderSink {
 public:
  bool Write(const int16_t* interleaved, size_t frames) override {
    benchmark::DoNotOptimize(interleaved[0]);
    frames_ += frames;
    return true;
  }
  uint64_t frames_ = 0;
};

Note* Add(Song& song, int track, int32_t x, int length, int key, int volume, int pan) {
  TrackInfo& t = song.info.tracks[track];
  Note* r = song.FindFreeRecord(t.pool);
  Note* before = nullptr;
  for (Note* n = t.first; n && n->x < x; n = n->next) before = n;
  *r = Note{before,
            before ? before->next : t.first,
            x,
            uint8_t(length),
            uint8_t(key),
            uint8_t(volume),
            uint8_t(pan)};
  if (r->next) r->next->prev = r;
  (before ? before->next : t.first) = r;
  return r;
}

// Every melody track plays a note on every step, every drum track hits on
// every other step, with pan and volume changes throughout: 16 voices busy.
void BuildBusySong(Song& song, int32_t steps) {
  song.Reset();
  song.info.wait = 60;
  song.info.loop_start = 0;
  song.info.loop_end = steps;
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    for (int32_t x = 0; x < steps; ++x)
      Add(song, t, x, 2, 12 + (x * 5 + t * 7) % 72, 150 + x % 100, (x + t) % 13);
  }
  for (int d = 0; d < 8; ++d) {
    for (int32_t x = d % 2; x < steps; x += 2)
      Add(song, 8 + d, x, 1, 20 + (x + d) % 30, 180 + d, d + 2);
  }
}

void BM_RenderBusySong(benchmark::State& state) {
  SoundInitOffline(48000);
  LoadWaveTable();
  Song& song = TheSong();
  const int32_t steps = 1000;  // 60 s of music at 60 ms a step
  BuildBusySong(song, steps);
  AudioRenderOptions options;
  options.fade_seconds = 0.01;  // no ring-out: exactly the music's length
  uint64_t frames = 0;
  for (auto _ : state) {
    DiscardSink sink;
    RenderResult result;
    if (!RenderSongAudio(options, sink, &result)) state.SkipWithError("render refused");
    frames += sink.frames_;
  }
  double audio_seconds = double(frames) / 48000.0;
  // The length of one render, not the sum over the iterations.
  state.counters["audio_s"] = benchmark::Counter(audio_seconds, benchmark::Counter::kAvgIterations);
  // Seconds of audio per second of wall time: the real-time factor.
  state.counters["realtime_factor"] =
      benchmark::Counter(audio_seconds, benchmark::Counter::kIsRate);
  SoundShutdown();
}
BENCHMARK(BM_RenderBusySong)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
