// Forty clicks on the track bar's track buttons, each selecting a track, which
// previews key 36 for 80 ms and renders the view, against forty renders alone:
// a click must cost about what its render costs, the preview nothing.
#include <benchmark/benchmark.h>

#include "base/preferences.h"
#include "dense_song.h"
#include "shell/track_select.h"
#include "sound/sound_device.h"
#include "sound/voices.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/themes.h"

namespace {

constexpr int CLICKS = 40;

void SetUpDesk() {
  static bool ready = false;
  if (ready) return;
  SoundInitOffline(48000);
  LoadWaveTable();
  FillDenseSong(TheSong());
  LoadSkinImages();
  ResetPreferencesToDefaults();
  SetBackBufferRoom(1920, 1080);
  LoadViewSettings(VPOS_DEFAULT);
  OnClientResize(1920, 1080);
  ready = true;
}

void BM_FortyTrackClicks(benchmark::State& state) {
  SetUpDesk();
  for (auto _ : state) {
    for (int i = 0; i < CLICKS; ++i) SelectTrack(i % TRACK_COUNT);
  }
}
BENCHMARK(BM_FortyTrackClicks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FortyRenders(benchmark::State& state) {
  SetUpDesk();
  for (auto _ : state) {
    for (int i = 0; i < CLICKS; ++i) RenderView();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FortyRenders)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
