/*
 * Allocates one pixel buffer on a helper thread, with the join in Wait as its only
 * synchronisation, so Start and Take must not run at the same time as each other.
 */
#include "view/back_buffer_ahead.h"

#include <thread>
#include <utility>

#include "base/startup_thread.h"

namespace {

class BackBufferAhead {
 public:
  // Destroying a std::thread that is still joinable would end the program.
  ~BackBufferAhead() { Wait(); }

  void Start(int32_t width, int32_t height) {
    Wait();
    made_ = PixelBuffer();
    if (width <= 0 || height <= 0) return;
    maker_ = StartBesideCaller([this, width, height] { made_ = PixelBuffer(width, height); });
  }

  PixelBuffer Take(int32_t width, int32_t height) {
    Wait();
    PixelBuffer made = std::move(made_);
    made_ = PixelBuffer();
    if (made.width != width || made.height != height) return PixelBuffer();
    return made;
  }

 private:
  void Wait() {
    if (maker_.joinable()) maker_.join();
  }

  std::thread maker_;
  PixelBuffer made_;
};

BackBufferAhead ahead;

}  // namespace

void StartBackBufferAhead(int32_t width, int32_t height) { ahead.Start(width, height); }

PixelBuffer TakeBackBufferAhead(int32_t width, int32_t height) { return ahead.Take(width, height); }
