#include "base/interruption.h"

#include <signal.h>

#include <atomic>

namespace {

// Lock-free, so the handler may set it.
std::atomic<bool> interruption_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnInterruption(int) { interruption_requested.store(true, std::memory_order_relaxed); }

}  // namespace

void CatchInterruptions() {
  struct sigaction action {};
  action.sa_handler = OnInterruption;
  action.sa_flags = SA_RESTART;  // reads and writes in progress finish; the flag is checked after
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigset_t both;
  sigemptyset(&both);
  sigaddset(&both, SIGINT);
  sigaddset(&both, SIGTERM);
  sigprocmask(SIG_UNBLOCK, &both, nullptr);
}

bool InterruptionRequested() { return interruption_requested.load(std::memory_order_relaxed); }

void SetInterruptionRequested(bool requested) { interruption_requested.store(requested); }
