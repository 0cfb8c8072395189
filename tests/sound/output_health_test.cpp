#include "sound/output_health.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

namespace {

std::atomic<bool> counting{false};
std::atomic<int> allocations{0};

}  // namespace

// Counts allocations while `counting` is on; the replacements pair malloc and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr uint32_t RATE = 48000;
constexpr size_t FRAMES = 480;  // a period of 10 ms
constexpr uint64_t PERIOD_NS = 10'000'000;

uint64_t fake_now = 0;
uint64_t FakeClock() { return fake_now; }

// One callback that starts `gap_ns` after the last one began and mixes for `mix_ns`.
void Callback(OutputHealth& health, uint64_t gap_ns, uint64_t mix_ns) {
  fake_now += gap_ns;
  const uint64_t began = health.Begin();
  fake_now += mix_ns;
  health.End(began, FRAMES);
  fake_now -= mix_ns;  // the next gap counts from this callback's start
}

struct LateCase {
  const char* name;
  uint64_t gap_ns;
  uint64_t late;
};

TEST(OutputHealth, CountsACallbackLateWhenItsGapIsWellAboveAPeriod) {
  const LateCase cases[] = {
      {"on time", PERIOD_NS, 0},
      {"a little late, still within the device's two periods", PERIOD_NS * 19 / 10, 0},
      {"exactly two periods", 2 * PERIOD_NS, 0},
      {"late", PERIOD_NS * 5 / 2, 1},
      {"very late counts as one dropout", 50 * PERIOD_NS, 1},
      {"early, as a device catching up", PERIOD_NS / 10, 0},
  };
  for (const LateCase& c : cases) {
    fake_now = 1'000'000;
    OutputHealth health(FakeClock);
    health.Restart(RATE);
    Callback(health, 0, PERIOD_NS / 10);  // the first callback has no gap
    for (int i = 0; i < 5; ++i) Callback(health, PERIOD_NS, PERIOD_NS / 10);
    Callback(health, c.gap_ns, PERIOD_NS / 10);
    for (int i = 0; i < 5; ++i) Callback(health, PERIOD_NS, PERIOD_NS / 10);
    HealthFigures figures = health.Read();
    EXPECT_EQ(figures.late_callbacks, c.late) << c.name;
    EXPECT_EQ(figures.callbacks, 12u) << c.name;
  }
}

TEST(OutputHealth, LoadIsTheWorstShareOfAPeriodOverTheLastSecond) {
  fake_now = 5'000'000'000;
  OutputHealth health(FakeClock);
  health.Restart(RATE);
  EXPECT_EQ(health.Read().load_percent, 0u);
  for (int i = 0; i < 10; ++i) Callback(health, PERIOD_NS, PERIOD_NS / 4);
  EXPECT_EQ(health.Read().load_percent, 25u);
  Callback(health, PERIOD_NS, PERIOD_NS * 9 / 10);  // one slow mix
  Callback(health, PERIOD_NS, PERIOD_NS / 10);
  EXPECT_EQ(health.Read().load_percent, 90u);
  // It stays in sight through the next second ...
  for (int i = 0; i < 100; ++i) Callback(health, PERIOD_NS, PERIOD_NS / 10);
  EXPECT_EQ(health.Read().load_percent, 90u);
  // ... and is gone after it.
  for (int i = 0; i < 150; ++i) Callback(health, PERIOD_NS, PERIOD_NS / 10);
  EXPECT_EQ(health.Read().load_percent, 10u);
  EXPECT_EQ(health.Read().peak_load_percent, 90u);
  // A mix longer than its period shows above 100: the output cannot keep up.
  Callback(health, PERIOD_NS, 3 * PERIOD_NS);
  EXPECT_EQ(health.Read().load_percent, 300u);
  // After a silence of seconds (a paused device) the old figures are gone.
  Callback(health, 10 * PERIOD_NS * 100 * 5, PERIOD_NS / 5);
  EXPECT_EQ(health.Read().load_percent, 20u);
}

TEST(OutputHealth, RestartForgetsEverything) {
  fake_now = 1;
  OutputHealth health(FakeClock);
  health.Restart(RATE);
  Callback(health, 0, PERIOD_NS / 2);
  Callback(health, 10 * PERIOD_NS, PERIOD_NS / 2);
  ASSERT_EQ(health.Read().late_callbacks, 1u);
  health.Restart(RATE);
  // The first callback after a restart has no gap to measure, however long ago the last was.
  Callback(health, 100 * PERIOD_NS, PERIOD_NS / 5);
  HealthFigures figures = health.Read();
  EXPECT_EQ(figures.late_callbacks, 0u);
  EXPECT_EQ(figures.callbacks, 1u);
  EXPECT_EQ(figures.load_percent, 20u);
  EXPECT_EQ(figures.peak_load_percent, 20u);
}

TEST(OutputHealth, MeasuringACallbackAllocatesNothing) {
  OutputHealth health;  // the real clock, as the outputs use it
  health.Restart(RATE);
  counting = true;
  ::operator delete(::operator new(4));  // the counter itself counts
  ASSERT_EQ(allocations.exchange(0), 1);
  for (int i = 0; i < 1000; ++i) {
    HealthProbe probe(health, FRAMES);
  }
  HealthFigures figures = health.Read();
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_EQ(figures.callbacks, 1000u);
}

}  // namespace
