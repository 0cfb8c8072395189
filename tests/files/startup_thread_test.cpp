// Start-up threads keep off their maker's processor, so the two never take
// turns on one while others stand idle.
#include "base/startup_thread.h"

#include <sched.h>

#include <gtest/gtest.h>

namespace {

TEST(StartBesideCaller, RunsTheWorkOnAllButOneOfTheAllowedProcessors) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  cpu_set_t seen;
  CPU_ZERO(&seen);
  bool ran = false;
  std::thread thread = StartBesideCaller([&] {
    sched_getaffinity(0, sizeof seen, &seen);
    ran = true;
  });
  thread.join();
  EXPECT_TRUE(ran);
  // With a single processor there is nowhere else to go.
  const int expected = CPU_COUNT(&allowed) > 1 ? CPU_COUNT(&allowed) - 1 : CPU_COUNT(&allowed);
  EXPECT_EQ(CPU_COUNT(&seen), expected);
}

}  // namespace
