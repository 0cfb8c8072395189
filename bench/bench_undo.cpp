// A push and an undo on a full song, against a plain copy of one snapshot's bytes.
#include <cstring>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/song.h"

namespace {

// Every record of every pool in use, in scattered slots, so the links jump around.
std::unique_ptr<Song> FullSong() {
  auto song = std::make_unique<Song>();
  song->Reset();
  song->ClearHistory();
  for (int t = 0; t < TRACK_COUNT; ++t) {
    TrackInfo& track = song->info.tracks[t];
    Note* previous = nullptr;
    for (int i = 0; i < NOTES_PER_TRACK; ++i) {
      Note* n = &track.pool[(i * 1237) % NOTES_PER_TRACK];
      *n = Note{previous, nullptr, i * 2, 2, uint8_t(i % 96), 200, 6};
      if (previous) {
        previous->next = n;
      } else {
        track.first = n;
      }
      previous = n;
    }
  }
  return song;
}

// One snapshot: the header plus 16 pools of 12-byte records.
constexpr size_t SNAPSHOT_BYTES = 64 + size_t{TRACK_COUNT} * NOTES_PER_TRACK * 12;

void BM_PlainCopy(benchmark::State& state) {
  // As many destination blocks as the ring has slots, so the copies leave the cache as pushes do.
  std::vector<std::vector<char>> slots(UNDO_SLOTS, std::vector<char>(SNAPSHOT_BYTES, 1));
  std::vector<char> source(SNAPSHOT_BYTES, 2);
  size_t i = 0;
  for (auto _ : state) {
    std::memcpy(slots[i++ % UNDO_SLOTS].data(), source.data(), SNAPSHOT_BYTES);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * SNAPSHOT_BYTES);
}
BENCHMARK(BM_PlainCopy);

void BM_PushUndo(benchmark::State& state) {
  auto song = FullSong();
  for (auto _ : state) {
    benchmark::DoNotOptimize(song->PushUndo());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * SNAPSHOT_BYTES);
}
BENCHMARK(BM_PushUndo);

// Undo restores a slot into the pools; a Redo after each keeps the history from
// running out and restores as much again, so each iteration counts one restore.
void BM_Undo(benchmark::State& state) {
  auto song = FullSong();
  for (int i = 0; i < UNDO_SLOTS; ++i) song->PushUndo();
  for (auto _ : state) {
    benchmark::DoNotOptimize(song->Undo());
    state.PauseTiming();
    song->Redo();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * SNAPSHOT_BYTES);
}
BENCHMARK(BM_Undo);

}  // namespace
