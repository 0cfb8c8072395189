/*
 * Carries a signal from its handler through a pipe to a notifier in the event loop, which runs the
 * callback given at construction. The handler finds the pipe through one file-level variable, so
 * one watch at a time can be installed.
 */
#include "shell/gui/interruption_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QSocketNotifier>

namespace {

// The write end, for the handler; -1 while no watch is installed.
volatile sig_atomic_t signal_pipe = -1;

// Only async-signal-safe calls here.
void OnSignal(int) {
  // write may change errno, and the interrupted code must still find its own value.
  const int saved = errno;
  const char byte = 1;
  if (signal_pipe >= 0) {
    [[maybe_unused]] ssize_t written = write(signal_pipe, &byte, 1);
  }
  errno = saved;
}

void RestoreDefaults() {
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  sigemptyset(&defaults.sa_mask);
  sigaction(SIGINT, &defaults, nullptr);
  sigaction(SIGTERM, &defaults, nullptr);
}

}  // namespace

InterruptionWatch::InterruptionWatch(std::function<void()> on_signal)
    : on_signal_(std::move(on_signal)) {
  // Non-blocking at both ends: a full pipe cannot hold up the handler, and the emptying loop in
  // Seen ends when nothing is left. On failure no handler is installed.
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signal_pipe = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Seen(); });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previous_interrupt_);
  sigaction(SIGTERM, &action, &previous_terminate_);
  // A parent may have started us with them blocked.
  sigset_t both;
  sigemptyset(&both);
  sigaddset(&both, SIGINT);
  sigaddset(&both, SIGTERM);
  pthread_sigmask(SIG_UNBLOCK, &both, nullptr);
}

InterruptionWatch::~InterruptionWatch() {
  if (pipe_[0] < 0) return;
  sigaction(SIGINT, &previous_interrupt_, nullptr);
  sigaction(SIGTERM, &previous_terminate_, nullptr);
  // Cleared only after the old handlers are back and before the descriptors close, so OnSignal
  // cannot write to a closed or reused number.
  signal_pipe = -1;
  close(pipe_[0]);
  close(pipe_[1]);
}

void InterruptionWatch::Seen() {
  char bytes[16];
  while (read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  notifier_->setEnabled(false);
  // Must come before the callback, so that a second signal ends the process even while the
  // callback is still running.
  RestoreDefaults();
  on_signal_();
}
