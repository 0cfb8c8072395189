// What recovery keeps for the open document while it runs (shell/recovery.h):
// the store and its writer, the schedule of the next copy, the look for
// left-over copies, and what the user said about the changes.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "files/recovery_store.h"
#include "files/recovery_writer.h"
#include "shell/leftover_scan.h"
#include "shell/recovery_schedule.h"

struct RecoveryState {
  explicit RecoveryState(const std::string& folder) : store(folder), writer(store) {}
  RecoveryStore store;
  RecoveryWriter writer;
  RecoverySchedule schedule;
  std::unique_ptr<LeftoverScan> scan;
  std::string token;
  int versions = 0;
  bool discarded = false;
  bool failure_reported = false;
};

// The steady clock, the one the schedule reads outside tests.
std::chrono::milliseconds SteadyRecoveryClock();
