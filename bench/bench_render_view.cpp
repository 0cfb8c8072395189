// A full render of a 1920 x 1080 view of a dense song: every track holds a
// full pool of notes spread over the octaves, with pan and volume marks.
#include <benchmark/benchmark.h>

#include "base/preferences.h"
#include "dense_song.h"
#include "model/song.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/themes.h"
#include "view/view_state.h"

namespace {

void SetUpView(int32_t note_width, int32_t scroll_x) {
  static bool song_ready = false;
  if (!song_ready) {
    FillDenseSong(TheSong());
    LoadSkinImages();
    song_ready = true;
  }
  ResetPreferencesToDefaults();  // DrawDouble on: all sixteen tracks are drawn
  TheView().NoteWidth = note_width;
  SetBackBufferRoom(1920, 1080);
  LoadViewSettings(VPOS_DEFAULT);
  OnClientResize(1920, 1080);
  SetScrollX(scroll_x);
}

void BM_RenderView(benchmark::State& state) {
  SetUpView(int32_t(state.range(0)), int32_t(state.range(1)));
  for (auto _ : state) {
    RenderView();
    benchmark::ClobberMemory();
  }
}
// Zoom 16 and 4 px per step, at the start and in the middle of the song.
BENCHMARK(BM_RenderView)
    ->Args({16, 0})
    ->Args({16, 4096})
    ->Args({4, 0})
    ->Args({4, 4096})
    ->Unit(benchmark::kMicrosecond);

// The largest grid, 255 beats of 255 steps, scrolled right by a wheel notch
// (4 steps) a render: now and then the strips' window is drawn anew.
void BM_ScrollLargestGrid(benchmark::State& state) {
  SetUpView(int32_t(state.range(0)), 0);
  SongInfo& info = TheSong().info;
  const uint8_t beats = info.beats_per_measure, steps = info.steps_per_beat;
  info.beats_per_measure = 255;
  info.steps_per_beat = 255;
  SetScrollXMax(255 * 255 * 1024);
  OnClientResize(1920, 1080);
  for (auto _ : state) {
    TheView().view_scroll.scroll_x += 4;
    RenderView();
    benchmark::ClobberMemory();
  }
  info.beats_per_measure = beats;
  info.steps_per_beat = steps;
  SetScrollXMax(beats * steps * 1024);
}
BENCHMARK(BM_ScrollLargestGrid)->Arg(16)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
