// The look for recovery copies that programs no longer running left behind,
// on a thread of its own, so a folder of thousands of records never holds up
// the window. Records with nothing to offer (a copy never written, a copy
// equal to its song's file) are removed there; one start reads at most
// MOST_RECORDS records, those written last, and the rest wait for the next.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "files/recovery_store.h"

struct LeftoverCopies {
  std::vector<RecoveryCopy> offer;  // oldest first
  std::vector<RecoveryCopy> damaged;
};

class LeftoverScan {
 public:
  static constexpr size_t MOST_RECORDS = 1000;

  explicit LeftoverScan(std::string folder, size_t most = MOST_RECORDS);
  ~LeftoverScan();  // stops after the record being looked at and waits
  LeftoverScan(const LeftoverScan&) = delete;
  LeftoverScan& operator=(const LeftoverScan&) = delete;

  bool Finished() const { return finished_.load(std::memory_order_acquire); }
  // Waits for the thread, then hands over what it found (once).
  LeftoverCopies Take();

 private:
  void Run(size_t most);

  RecoveryStore store_;
  LeftoverCopies found_;  // written by the thread before it sets finished_
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::thread thread_;
};
