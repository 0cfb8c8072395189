/*
 * Holds the one playback state shared by the user interface and the rendering thread, and returns
 * it to a stopped start.
 */
#include "sound/transport.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace {

// Constant-initialised, so the rendering thread never meets it half built.
constinit Transport transport;

}  // namespace

uint32_t SteadyMilliseconds() {
  using namespace std::chrono;
  // The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
  return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

Transport& TheTransport() { return transport; }

void Transport::Reset() {
  playing.store(false);
  play_position.store(0);
  // Null reads as no notes left, so playback needs a seek first.
  std::fill(std::begin(play_cursor), std::end(play_cursor), nullptr);
  std::fill(std::begin(remaining_length), std::end(remaining_length), 0);
  std::fill(std::begin(loop_start_cursor), std::end(loop_start_cursor), nullptr);
  loop_start_of_cursors = 0;
  sequencer_clock = SteadyMilliseconds;
  last_follow_time = ~0u;
  playback_display.Reset();
}
