#include "shell/leftover_scan.h"

#include "files/recovery_store.h"

namespace {

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  return ReadRecoveryCopy(path, bytes) ? bytes : std::vector<uint8_t>();
}

// A copy that holds what its file holds has nothing to recover.
bool SameAsItsFile(const RecoveryCopy& copy) {
  if (copy.song_path.empty()) return false;
  std::vector<uint8_t> saved = FileBytes(copy.song_path);
  return !saved.empty() && saved == FileBytes(copy.copy_path);
}

}  // namespace

LeftoverScan::LeftoverScan(std::string folder, size_t most)
    : store_(std::move(folder)), thread_([this, most] { Run(most); }) {}

LeftoverScan::~LeftoverScan() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

LeftoverCopies LeftoverScan::Take() {
  if (thread_.joinable()) thread_.join();
  return std::move(found_);
}

// No other program offers a copy with nothing in it, so these go without
// taking them first.
void LeftoverScan::Run(size_t most) {
  for (const RecoveryCopy& copy : store_.LeftOver(most, &stop_)) {
    if (stop_) break;
    if (copy.missing || SameAsItsFile(copy))
      store_.Remove(copy.token);
    else if (copy.damaged)
      found_.damaged.push_back(copy);
    else
      found_.offer.push_back(copy);
  }
  if (!stop_) store_.RemoveStaleLocks();
  finished_.store(true, std::memory_order_release);
}
