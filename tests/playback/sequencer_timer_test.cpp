// The sequencer on the mixer's step clock, and what a step costs.
#include <atomic>
#include <cstdlib>
#include <new>

#include "audio_render_support.h"
#include "sound/offline_render.h"
#include "sound/sequencer.h"

namespace {

// Checks the sequencer in two ways: driven by the mixer, where rendering frames is what makes time
// pass, and called directly to see whether a step touches the heap. For the second, the global
// operator new is replaced for the whole program and counts only while this flag is on. A test
// must initialise the timer before starting it, and reads progress from play_position.
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};

}  // namespace

// Counts allocations while `counting` is on; the replacements pair malloc and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a lack of memory, so a size of 0 asks for one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST_F(AudioRenderTest, TimerStepsAtOnceThenOncePerWait) {
  song_.info.loop_end = 1000;
  SeekPlayPosition(0);
  ASSERT_TRUE(TimerInit());
  ASSERT_TRUE(TimerStart(10));                        // 480 frames a step
  EXPECT_EQ(TheTransport().play_position.load(), 0);  // nothing runs before the output renders
  RenderFrames(SoundMixer(), 1);                      // the first step runs before frame 0
  EXPECT_EQ(TheTransport().play_position.load(), 1);
  RenderFrames(SoundMixer(), 479);  // frames 1..479: the second is due before frame 480
  EXPECT_EQ(TheTransport().play_position.load(), 1);
  RenderFrames(SoundMixer(), 1);
  EXPECT_EQ(TheTransport().play_position.load(), 2);
  RenderFrames(SoundMixer(), 480 * 8);
  EXPECT_EQ(TheTransport().play_position.load(), 10);
  ASSERT_TRUE(TimerStop());
  RenderFrames(SoundMixer(), 4800);
  EXPECT_EQ(TheTransport().play_position.load(), 10);
}

TEST_F(AudioRenderTest, AWaitOfZeroStartsNoTimer) {
  song_.info.loop_end = 1000;
  SeekPlayPosition(0);
  ASSERT_TRUE(TimerInit());
  EXPECT_FALSE(TimerStart(0));
  RenderFrames(SoundMixer(), 4800);
  EXPECT_EQ(TheTransport().play_position.load(), 0);
  EXPECT_FALSE(SoundMixer()->StepClockRunning());
}

TEST_F(AudioRenderTest, NoTimerWithoutAnOutput) {
  SoundShutdown();
  EXPECT_FALSE(TimerInit());
  EXPECT_FALSE(TimerStart(10));
  EXPECT_TRUE(TimerStop());
}

TEST_F(AudioRenderTest, AStepAllocatesNothing) {
  song_.info.loop_start = 16;
  song_.info.loop_end = 256;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    for (int32_t x = t % 3; x < 300; x += 1 + t % 4)
      Place(t, x, 1 + x % 4, x % 7 ? 20 + (x + t) % 60 : NO_CHANGE, 100 + x % 150, x % 13);
  }
  song_.mute[3] = 1;
  SeekPlayPosition(0);
  counting = true;
  ::operator delete(::operator new(4));  // the counter itself counts
  ASSERT_EQ(allocations.exchange(0), 1);
  for (int i = 0; i < 2000; ++i) SequencerTick();
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
