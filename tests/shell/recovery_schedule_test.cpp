/*
 * Checks when RecoverySchedule calls for a copy: three seconds after the latest change, but at
 * most ten seconds after the first change not yet copied. Times are plain numbers handed in, so no
 * test sleeps.
 */
#include "shell/recovery_schedule.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using Ms = std::chrono::milliseconds;

// Runs the schedule on a fake clock, a millisecond at a time, with changes at
// the given times; returns the times copies were taken.
std::vector<long> CopyTimes(const std::vector<long>& changes, long until) {
  RecoverySchedule schedule;
  std::vector<long> taken;
  size_t next = 0;
  for (long now = 0; now <= until; ++now) {
    while (next < changes.size() && changes[next] == now) schedule.Changed(Ms{changes[next++]});
    // Changes at this millisecond are fed in first, so a copy due now covers them too. Taken then
    // ends the wait, or the next millisecond would copy again.
    if (schedule.Pending() && schedule.DueIn(Ms{now}) == Ms{0}) {
      schedule.Taken();
      taken.push_back(now);
    }
  }
  return taken;
}

std::vector<long> Every(long step, long from, long to) {
  std::vector<long> times;
  for (long t = from; t <= to; t += step) times.push_back(t);
  return times;
}

// Steady editing shows the limit: the change at 0 forces a copy at 10000, the one at 11000 forces
// 21000, and the last at 25000 is followed by quiet until 28000.
TEST(RecoverySchedule, ACopyFollowsAQuietTimeButNeverWaitsLongerThanTenSeconds) {
  struct Case {
    const char* what;
    std::vector<long> changes;
    std::vector<long> copies;
  } cases[] = {
      {"no change, no copy", {}, {}},
      {"one change", {1000}, {4000}},
      {"a burst counts from its last change", {1000, 1500, 2900}, {5900}},
      {"two bursts apart", {0, 20000}, {3000, 23000}},
      {"steady editing every second", Every(1000, 0, 25000), {10000, 21000, 28000}},
      {"a change just after a copy starts a new wait", {0, 3001}, {3000, 6001}},
  };
  for (const Case& c : cases) EXPECT_EQ(CopyTimes(c.changes, 40'000), c.copies) << c.what;
}

TEST(RecoverySchedule, DueInCountsDownToZero) {
  RecoverySchedule schedule;
  schedule.Changed(Ms{500});
  EXPECT_EQ(schedule.DueIn(Ms{500}), Ms{3000});
  EXPECT_EQ(schedule.DueIn(Ms{2500}), Ms{1000});
  // Long past the due time the answer stays at zero and does not turn negative.
  EXPECT_EQ(schedule.DueIn(Ms{9999}), Ms{0});
}

}  // namespace
