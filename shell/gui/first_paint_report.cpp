/*
 * A filter on the application object sees the events of its widgets, waits for the first paint,
 * and in a later turn of the event loop prints the time since launch and ends the loop with code
 * 0.
 */
#include "shell/gui/first_paint_report.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(long long launched_ns) : launched_ns_(launched_ns) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false lets the event go on to its widget; seen_ keeps later paints from starting a
    // second report.
    if (event->type() != QEvent::Paint || seen_) return false;
    seen_ = true;
    // The paint itself still has to finish and reach the screen; the next
    // turn of the event loop comes after that.
    QTimer::singleShot(0, [this] {
      // The launch time comes from outside as wall-clock time, so a steady clock could not be
      // compared with it.
      auto now = std::chrono::system_clock::now().time_since_epoch();
      long long now_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
      std::printf("first paint after %.1f ms\n", static_cast<double>(now_ns - launched_ns_) / 1e6);
      std::fflush(stdout);
      QApplication::exit(0);
    });
    return false;
  }

 private:
  long long launched_ns_;
  bool seen_ = false;
};

}  // namespace

void ReportFirstPaintIfAsked() {
  const char* since = std::getenv("KANTIVA_FIRST_PAINT_SINCE");
  if (!since || !*since) return;
  auto* watch = new FirstPaintWatch(std::atoll(since));
  watch->setParent(qApp);
  qApp->installEventFilter(watch);
}
