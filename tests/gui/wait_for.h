// The one way the window tests wait: on time, until a condition holds. A count
// of event-loop turns is no wait at all on a loaded machine, where the window
// may need far more of them than on an idle one.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include <QApplication>
#include <QElapsedTimer>

// Long enough for a start of the window under a sanitizer on a busy machine;
// only a failing test waits it out.
constexpr std::chrono::milliseconds WINDOW_WAIT{10000};

// Handles the window's events until `done` holds or `limit` has passed, and
// says whether it holds.
inline bool WaitFor(const std::function<bool()>& done,
                    std::chrono::milliseconds limit = WINDOW_WAIT) {
  constexpr int SLICE_MS = 10;
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() >= limit.count()) return false;
    QApplication::processEvents(QEventLoop::AllEvents, SLICE_MS);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
