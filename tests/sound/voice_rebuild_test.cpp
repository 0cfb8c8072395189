// Changing a track's waveform or a drum while the output renders on another
// thread: the rebuild must not disturb what the other voices play, and under
// the ThreadSanitizer build nothing the two threads share goes unguarded.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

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
