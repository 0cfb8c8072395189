/*
 * Tracks the first and last unwritten change and turns them into the time left until a copy is
 * due.
 */
#include "shell/recovery_schedule.h"

#include <algorithm>

void RecoverySchedule::Changed(Ms now) {
  if (!pending_) first_change_ = now;
  pending_ = true;
  last_change_ = now;
}

RecoverySchedule::Ms RecoverySchedule::DueIn(Ms now) const {
  // With the default times, changes at 0 and 2000 ms are due at 5000; if the last one comes at
  // 9000, the first change's limit of 10000 wins over 12000.
  const Ms due = std::min(last_change_ + quiet_, first_change_ + longest_wait_);
  return std::max(due - now, Ms{0});
}
