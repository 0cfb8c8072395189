// The MIDI export of a song whose sixteen pools are full, unrolled 1000 times
// into a file of about 600 MB: its speed, and the peak memory of the whole
// process, which stays small because the file is written as it is made.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "dense_song.h"
#include "files/midi_export.h"
#include "files/midi_options.h"
#include "model/song.h"

namespace {

constexpr int REPEAT_COUNT = 1000;
constexpr double MEGABYTE = 1e6;

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) * 1024 / MEGABYTE;
}

void BM_MidiExportOfAFullSong(benchmark::State& state) {
  Song& song = TheSong();
  FillDenseSong(song);
  song.info.loop_start = 0;
  song.info.loop_end = 2 * NOTES_PER_TRACK;
  ResetMidiOptions();
  const std::string path = "/tmp/kantiva-bench-" + std::to_string(getpid()) + ".mid";
  uint64_t bytes = 0;
  for (auto _ : state) {
    if (!ExportMidi(song, path.c_str(), REPEAT_COUNT)) state.SkipWithError("export failed");
    bytes = PlannedMidiBytes(song, REPEAT_COUNT);
  }
  std::remove(path.c_str());
  state.counters["file_MB"] = benchmark::Counter(double(bytes) / MEGABYTE);
  state.counters["peak_memory_MB"] = benchmark::Counter(PeakResidentMegabytes());
  state.counters["MB_per_s"] = benchmark::Counter(
      double(bytes) / MEGABYTE * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MidiExportOfAFullSong)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
