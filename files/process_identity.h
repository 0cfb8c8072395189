// Who a process is, precisely enough to tell a running program from a process
// that later got the same number: its id, the tick it started at and the boot
// it belongs to.
#pragma once

#include <string>

struct ProcessIdentity {
  long pid = 0;
  unsigned long long start_ticks = 0;
  std::string boot_id;

  bool operator==(const ProcessIdentity&) const = default;
};

ProcessIdentity ThisProcess();
// The identity the process with this id has now (pid 0 when none runs).
ProcessIdentity RunningProcess(long pid);
bool IsProcessRunning(const ProcessIdentity& who);

// One line "pid start_ticks boot_id"; parsing gives pid 0 for anything else.
std::string FormatProcessIdentity(const ProcessIdentity& who);
ProcessIdentity ParseProcessIdentity(const std::string& text);
