// What the real-time path hands to the device is what the offline render
// writes: the sequencer started with TimerStart on an output thread that
// pulls device-sized chunks, against RenderSongAudio.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "audio_render_support.h"
#include "sound/audio_output.h"
#include "sound/mixer.h"
#include "sound/sequencer.h"

namespace {

// A sound card stand-in: pulls 256-frame chunks on its own thread, as a
// device callback does, and keeps them once capturing is switched on.
class CaptureOutput : public AudioOutput {
 public:
  // Static because the factory hands the object away: the test reaches the capture through the
  // class, not an instance.
  static inline std::atomic<bool> capturing{false};
  static inline std::mutex lock;
  static inline std::vector<int16_t> captured;
  // Counted in frames, while `captured` holds two samples a frame; hence the factor 2 wherever
  // they are compared.
  static inline size_t wanted_frames = 0;

  ~CaptureOutput() override { Stop(); }
  bool Start(Mixer* mixer) override {
    // Set before the thread starts, or its loop could see false and end at once.
    running_ = true;
    thread_ = std::thread([this, mixer] {
      int16_t chunk[2 * 256];
      while (running_) {
        std::lock_guard<std::mutex> hold(lock);
        // With enough captured the thread stops pulling, so the buffer stays bounded until Stop.
        if (captured.size() >= 2 * wanted_frames) {
          std::this_thread::yield();
          continue;
        }
        mixer->Render(chunk, 256);
        if (capturing) captured.insert(captured.end(), chunk, chunk + 512);
      }
    });
    return true;
  }
  void Stop() override {
    running_ = false;
    // The check lets Stop run again from the destructor, or without a Start. A thread still
    // joinable when destroyed would end the program.
    if (thread_.joinable()) thread_.join();
  }
  const char* Name() const override { return "capture"; }

 private:
  std::atomic<bool> running_{false};
  std::thread thread_;
};

std::unique_ptr<AudioOutput> MakeCapture(const AudioSettings&) {
  return std::make_unique<CaptureOutput>();
}

// A step is 48000 * 12 / 1000 = 576 frames, so the 40-step pass lasts 23040. Only that pass is
// compared: after it the offline render rings out while the live one loops.
TEST_F(AudioRenderTest, RealTimeStreamEqualsTheOfflineRender) {
  song_.info.wait = 12;
  song_.info.loop_start = 0;
  song_.info.loop_end = 40;
  for (int32_t x = 0; x < 40; x += 3) Place(x % 2, x, 2, 30 + x, 150 + x, x % 13);
  for (int32_t x = 1; x < 40; x += 4) Place(8 + x % 3, x, 1, 20 + x, 200);
  song_.info.tracks[2].pipi = 1;
  Place(2, 5, 3, 50, 220);
  song_.mute[1] = 1;
  Reopen();  // the pipi voice built
  std::vector<int16_t> offline = Render();
  uint64_t compared = FrameOf(40, 48000, 12) - FirstAudibleFrame(offline);

  AudioDeviceFactory previous = RegisteredAudioDevice();
  RegisterAudioDevice(MakeCapture);
  CaptureOutput::captured.clear();
  // 60 steps are 34560 frames, 20 steps more than the pass, which leaves room for silence before
  // the first live note.
  CaptureOutput::wanted_frames = size_t(FrameOf(60, 48000, 12));
  CaptureOutput::capturing = false;
  ASSERT_TRUE(SoundInit());
  // The mixer opened by SoundInit needs its waves and voices before the sequencer plays a note.
  LoadWaveTable();
  RebuildVoices(song_);
  SeekPlayPosition(0);
  CaptureOutput::capturing = true;
  ASSERT_TRUE(TimerInit());
  ASSERT_TRUE(TimerStart(song_.info.wait));
  // The lock is let go before each sleep, so the output thread can go on filling the buffer.
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(CaptureOutput::lock);
      if (CaptureOutput::captured.size() >= 2 * CaptureOutput::wanted_frames) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  TimerStop();
  SoundShutdown();
  RegisterAudioDevice(previous);

  const std::vector<int16_t>& live = CaptureOutput::captured;
  // The sequencer starts at no fixed frame of the capture, so both streams are aligned on their
  // first nonzero frame.
  size_t live_start = FirstAudibleFrame(live), offline_start = FirstAudibleFrame(offline);
  ASSERT_LT(live_start + compared, live.size() / 2);
  EXPECT_TRUE(std::equal(offline.begin() + 2 * offline_start,
                         offline.begin() + 2 * (offline_start + compared),
                         live.begin() + 2 * live_start));
}

}  // namespace
