// A start-up on a recovery folder full of stale records (copies never
// written, copies equal to their files): what the user-interface thread
// spends on them, and what the look on its own thread spends.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "files/recovery_store.h"
#include "files/song_file.h"
#include "files/song_writer.h"
#include "model/song.h"
#include "shell/file_messages.h"
#include "shell/leftover_scan.h"
#include "shell/recovery.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Half the records name a copy that was never written, half a copy that
// holds what its song's file holds; none has a running owner. The folder is
// made from one record written by the store and copied by plain file copies
// (thousands of synced writes would take minutes), then synced, as the
// records of earlier days would be.
class StaleFolder {
 public:
  explicit StaleFolder(int records) {
    char pattern[] = "/tmp/kantiva-bench-XXXXXX";
    root_ = mkdtemp(pattern);
    Song song;
    song.Reset();
    const std::string saved = root_ + "/saved.kan";
    ShowFileResult(Save(song, saved.c_str()));
    RecoveryStore store(Folder());
    store.Write("0-1", saved, EncodeSong(song));
    store.SetOwner("0-1", 0);
    const std::string info = store.InfoPath("0-1");
    const std::string copy = Folder() + "/" + RecoveryCopyName("0-1", saved);
    for (int i = 1; i <= records; ++i) {
      const std::string token = "1-" + std::to_string(i);
      std::string text = ReadText(info);
      text.replace(text.find("0-1"), 3, token);
      WriteText(store.InfoPath(token), text);
      if (i % 2 == 0) fs::copy_file(copy, Folder() + "/" + RecoveryCopyName(token, saved));
    }
    store.Remove("0-1");
    sync();
  }
  ~StaleFolder() { fs::remove_all(root_); }
  std::string Folder() const { return root_ + "/recovery"; }

 private:
  std::string root_;
};

// The user-interface thread's part of a start: the lock, the first token and
// the start of the look; then, untimed, the look ends and the program quits.
void BM_StartUpOnStaleRecords(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<StaleFolder>(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    StartRecovery(folder->Folder(), 0);
    StartLeftoverScan();
    state.PauseTiming();
    OfferLeftoverCopies();
    EndRecovery();
    folder.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpOnStaleRecords)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The look itself, on its thread: at most LeftoverScan::MOST_RECORDS records.
void BM_LeftoverScanOnStaleRecords(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<StaleFolder>(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    LeftoverScan(folder->Folder()).Take();
    state.PauseTiming();
    folder.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LeftoverScanOnStaleRecords)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
