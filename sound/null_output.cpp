#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "sound/audio_output.h"
#include "sound/mixer.h"

namespace {

class NullOutput : public AudioOutput {
 public:
  NullOutput(FrameSink sink, void* context) : sink_(sink), context_(context) {}
  ~NullOutput() override { Stop(); }

  bool Start(Mixer* mixer) override {
    Stop();
    rate_ = mixer->OutputRate();
    health_.Restart(rate_);
    running_.store(true);
    thread_ = std::thread([this, mixer] { Run(mixer); });
    return true;
  }

  // Wakes the thread from its wait for the next chunk, so the caller (the
  // user-interface thread when a sound card takes over) does not wait a chunk.
  void Stop() override {
    {
      std::lock_guard<std::mutex> hold(wake_lock_);
      running_.store(false);
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  const char* Name() const override { return "null"; }
  size_t FramesPerPull() const override { return CHUNK_FRAMES; }
  OutputFormat Asked() const override {
    return {"null", "", rate_, uint32_t(CHUNK_FRAMES), CHANNELS};
  }
  OutputFormat Obtained() const override { return Asked(); }
  HealthFigures Health() const override { return health_.Read(); }

 private:
  // The same chunk a sound card would ask for; a late chunk is caught up at
  // once, and a stall longer than LATE_LIMIT is dropped as a device would.
  static constexpr size_t CHUNK_FRAMES = 256;
  static constexpr auto LATE_LIMIT = std::chrono::milliseconds(200);
  static constexpr uint32_t CHANNELS = 2;

  void Run(Mixer* mixer) {
    using Clock = std::chrono::steady_clock;
    int16_t frames[2 * CHUNK_FRAMES];
    auto start = Clock::now();
    uint64_t pulled = 0;  // since `start`; deadlines come from it, so they never drift
    while (running_.load()) {
      {
        HealthProbe probe(health_, CHUNK_FRAMES);
        mixer->Render(frames, CHUNK_FRAMES);
        if (sink_) sink_(context_, frames, CHUNK_FRAMES);
      }
      pulled += CHUNK_FRAMES;
      auto deadline =
          start + std::chrono::nanoseconds(pulled * 1000000000ull / mixer->OutputRate());
      auto now = Clock::now();
      if (now - deadline > LATE_LIMIT) {
        start = now;
        pulled = 0;
        continue;
      }
      std::unique_lock<std::mutex> hold(wake_lock_);
      wake_.wait_until(hold, deadline, [this] { return !running_.load(); });
    }
  }

  FrameSink sink_;
  void* context_;
  uint32_t rate_ = 0;  // set while stopped
  OutputHealth health_;
  std::atomic<bool> running_{false};
  std::mutex wake_lock_;
  std::condition_variable wake_;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeNullOutput(FrameSink sink, void* context) {
  return std::make_unique<NullOutput>(sink, context);
}
