// Changing a track's waveform or a drum while the output renders on another
// thread: the rebuild must not disturb what the other voices play, and under
// the ThreadSanitizer build nothing the two threads share goes unguarded.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "sound/offline_render.h"
#include "sound/sound_device.h"
#include "sound/voice_tables.h"
#include "sound/voices.h"

namespace {

constexpr size_t FRAMES = 48000;  // one second
constexpr size_t CHUNK = 256;

// Every step restarts key 48 on track 0 and hits drum voice 0.
void PlayStep(void*) {
  PlayMelody(48, VOICE_PLAY, 0, 1000, 0);
  PlayDrum(40, 0);
}

// One second of the step's sound; meanwhile `rebuild` (if any) runs on its
// own thread until the render is done.
template <typename Rebuild>
std::vector<int16_t> RenderWhile(Rebuild rebuild) {
  EXPECT_TRUE(SoundInitOffline(48000));
  EXPECT_TRUE(LoadWaveTable());
  for (int t = 0; t < MELODY_TRACKS; ++t) EXPECT_TRUE(SetWaveform(t, 0, 0));
  for (int d = 0; d < DRUM_VOICES; ++d) EXPECT_TRUE(LoadDrum(DRUM_NAMES[d], d));
  Mixer* mixer = SoundMixer();
  mixer->StartStepClock(25, PlayStep, nullptr);
  std::atomic<bool> done{false};
  std::atomic<int> rebuilt{0};
  std::thread rebuilder([&] {
    for (int i = 0; !done.load(); ++i) {
      rebuild(i);
      rebuilt.store(i + 1);
    }
  });
  std::vector<int16_t> out;
  for (size_t n = 0; n < FRAMES; n += CHUNK) {
    // On a loaded machine the two threads might not overlap at all; keep the
    // rebuilds coming through the whole render.
    while (rebuilt.load() < int(n / CHUNK / 8)) std::this_thread::yield();
    std::vector<int16_t> part = RenderFrames(mixer, CHUNK);
    out.insert(out.end(), part.begin(), part.end());
  }
  done.store(true);
  rebuilder.join();
  mixer->StopStepClock();
  SoundShutdown();
  return out;
}

TEST(VoiceRebuild, OtherVoicesPlayOnUntouchedWhileABankIsRebuilt) {
  const std::vector<int16_t> quiet = RenderWhile([](int) {});
  int rebuilds = 0;
  const std::vector<int16_t> busy = RenderWhile([&](int i) {
    SetWaveform(1 + i % 7, i % 100, i % 2);  // tracks that do not play
    LoadDrum(DRUM_NAMES[i % 42], 1 + i % 7);
    ++rebuilds;
  });
  EXPECT_GT(rebuilds, 0);
  EXPECT_EQ(busy, quiet) << "a rebuild changed what the playing voices sound like";
}

}  // namespace

namespace {

class VoiceHandOver : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SoundInitOffline(48000));
    ASSERT_TRUE(LoadWaveTable());
    ASSERT_TRUE(SetWaveform(0, 0, 0));
  }
  void TearDown() override { SoundShutdown(); }

  // Key 36 sounding on track 0 when the track takes waveform `wave`: how many
  // frames it goes on sounding, and its largest sample step before and the
  // size of its last sample.
  struct HandOver {
    size_t frames_after = 0;
    int largest_step = 0;
    int last_sample = 0;
  };
  static HandOver RebuildWhileSounding(int wave) {
    PlayMelody(36, VOICE_PLAY, 0, 1000, 0);
    const std::vector<int16_t> before = RenderFrames(SoundMixer(), 1000);
    EXPECT_TRUE(SetWaveform(0, wave, 0));
    const std::vector<int16_t> after = RenderFrames(SoundMixer(), 2000);
    HandOver result;
    for (size_t f = 0; f < after.size() / 2; ++f)
      if (after[2 * f] != 0) result.frames_after = f + 1;
    for (size_t f = 1; f < before.size() / 2; ++f)
      result.largest_step =
          std::max(result.largest_step, std::abs(before[2 * f] - before[2 * f - 2]));
    if (result.frames_after > 0)
      result.last_sample = std::abs(after[2 * (result.frames_after - 1)]);
    PlayMelody(36, VOICE_RELEASE, 0, 1000, 0);
    return result;
  }
};

// A note that sounds while its track gets another waveform (a preview cut
// short by the next choice) goes on to the end of its cycle, where the
// waveform comes back to its start near zero, then stops: no cut mid-cycle.
TEST_F(VoiceHandOver, ASoundingNoteEndsWithItsCycleWhenItsTrackIsRebuilt) {
  const HandOver h = RebuildWhileSounding(5);
  EXPECT_GT(h.frames_after, 0u) << "the note was cut at once";
  EXPECT_LE(h.frames_after, 368u) << "key 36 plays 367 frames per cycle";
  EXPECT_LE(h.last_sample, 2 * h.largest_step) << "the note ends on a jump: a click";
}

// Buffers kept sounding are released by later rebuilds once they stop, so a
// long walk through the waveforms while notes sound neither runs out of
// mixer buffers nor fills the list of those kept.
TEST_F(VoiceHandOver, KeptBuffersAreReleasedOnceTheyStop) {
  for (int i = 0; i < 400; ++i) {
    PlayMelody(36 + i % 24, VOICE_PLAY, 0, 1000, 0);
    RenderFrames(SoundMixer(), 64);
    ASSERT_TRUE(SetWaveform(0, i % 100, 0));
    RenderFrames(SoundMixer(), 1200);
  }
  for (int k = 0; k < OCTAVES; ++k) EXPECT_NE(MelodyBuffer(0, k, 0), NO_SOUND_BUFFER) << k;
  EXPECT_GT(RebuildWhileSounding(7).frames_after, 0u);
}

}  // namespace
