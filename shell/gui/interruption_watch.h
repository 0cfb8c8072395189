// SIGINT and SIGTERM for the editor: the handler only writes a byte to a
// pipe, which the event loop watches; the work (the recovery copy, the
// settings, the end of the loop) runs there, between two events, where it is
// safe. While the editor answers a signal a second one ends it at once.
#pragma once

#include <signal.h>

#include <functional>

#include <QObject>

class QSocketNotifier;

class InterruptionWatch : public QObject {
 public:
  explicit InterruptionWatch(std::function<void()> on_signal);
  ~InterruptionWatch() override;  // the handlers from before come back
  InterruptionWatch(const InterruptionWatch&) = delete;
  InterruptionWatch& operator=(const InterruptionWatch&) = delete;

 private:
  void Seen();

  std::function<void()> on_signal_;
  int pipe_[2] = {-1, -1};
  struct sigaction previous_interrupt_ {};
  struct sigaction previous_terminate_ {};
  QSocketNotifier* notifier_ = nullptr;
};
