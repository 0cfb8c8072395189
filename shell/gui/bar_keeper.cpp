/*
 * Turns window events into one delayed placement. The event filter on the main window and the bars
 * restarts a single-shot timer, and when it runs out Place measures the windows, asks PlaceBars
 * for a layout and applies it; SetDocked and PlaceNow go there at once. A floating bar put in the
 * strip remembers its earlier spot, so that later placements and the saved position still start
 * from there.
 */
#include "shell/gui/bar_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "shell/bar_places.h"
#include "shell/gui/main_window.h"
#include "shell/gui/screen_areas.h"
#include "shell/gui/tool_window.h"

namespace {

// A resize by hand comes as a burst of events; the bars move once it pauses.
constexpr int SETTLE_MS = 40;

ScreenRect GlobalRect(const QWidget* widget) {
  return RectOf(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

}  // namespace

// A bar moved since, by the user for instance, no longer matches its strip spot and so counts as
// being where it is.
bool BarKeeper::Bar::Waiting() const {
  return strip_spot && window->ScreenPosition() == *strip_spot;
}

BarKeeper::BarKeeper(MainWindow* main, std::vector<ToolWindow*> bars, bool docked)
    : main_(main), docked_(docked), least_(main->minimumSize()) {
  settle_.setSingleShot(true);
  settle_.setInterval(SETTLE_MS);
  connect(&settle_, &QTimer::timeout, this, [this] { Place(keep_main_on_screen_); });
  main_->installEventFilter(this);
  for (ToolWindow* bar : bars) {
    bars_.push_back({bar, std::nullopt, {}});
    bar->installEventFilter(this);
    if (docked_) bar->Dock(main_->BarStrip());
  }
}

BarKeeper::~BarKeeper() {
  main_->removeEventFilter(this);
  for (Bar& bar : bars_) bar.window->removeEventFilter(this);
}

void BarKeeper::SetDocked(bool docked) {
  if (docked == docked_) return;
  docked_ = docked;
  for (Bar& bar : bars_) {
    if (docked_)
      bar.window->Dock(main_->BarStrip());
    else
      bar.window->Float(main_);
  }
  PlaceNow();
}

QPoint BarKeeper::SavedPosition(const ToolWindow* window) const {
  for (const Bar& bar : bars_)
    if (bar.window == window && bar.Waiting()) return bar.home;
  return window->ScreenPosition();
}

bool BarKeeper::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // Leaves keep_main_on_screen_ as it is, so a move just after a resize does not cancel what the
    // resize asked for.
    case QEvent::Move:
      // A window the user moves partly off the screen may stay there; only
      // the bars make room.
      if (watched == main_) settle_.start();
      break;
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      if (watched == main_) Schedule();
      break;
    case QEvent::Show:
    case QEvent::Hide: Schedule(); break;
    default: break;
  }
  return false;
}

void BarKeeper::Schedule() {
  keep_main_on_screen_ = true;
  settle_.start();
}

void BarKeeper::KeepMainWindowOnScreen() {
  QScreen* screen = main_->screen();
  if (!screen) return;
  // Starts from the size noted at construction, not the current minimum, so a minimum cut down for
  // a small screen grows back on a larger one.
  WindowSize least{least_.width(), least_.height()};
  // Docked bars are not cut off by a narrow window.
  if (docked_)
    for (const Bar& bar : bars_)
      least.width = std::max(least.width, bar.window->sizeHint().width());
  least = LeastSizeOnScreen(least, RectOf(screen->availableGeometry()), FrameMarginsOf(main_));
  main_->setMinimumSize(least.width, least.height);
  KeepOnScreen(main_);
}

void BarKeeper::PlaceNow() { Place(true); }

void BarKeeper::Place(bool keep_main_on_screen) {
  settle_.stop();
  keep_main_on_screen_ = false;
  QScreen* screen = main_->screen();
  if (!screen || !main_->isVisible() || main_->isMinimized()) return;
  // Done before the request is filled, since it may move or resize the main window, whose frame
  // and roll are measured below.
  if (keep_main_on_screen) KeepMainWindowOnScreen();
  BarPlaceRequest request;
  request.area = RectOf(screen->availableGeometry());
  for (const QScreen* each : QGuiApplication::screens())
    request.areas.push_back(RectOf(each->availableGeometry()));
  request.main_frame = RectOf(main_->frameGeometry());
  request.roll = GlobalRect(main_->centralWidget());
  request.docked = docked_;
  std::vector<Bar*> shown;
  for (Bar& bar : bars_) {
    if (bar.window->isHidden()) continue;
    QPoint at = bar.Waiting() ? bar.home : bar.window->ScreenPosition();
    request.bars.push_back({at.x(), at.y(), bar.window->width(), bar.window->height()});
    shown.push_back(&bar);
  }
  BarPlaces places = PlaceBars(request);
  QWidget* strip = main_->BarStrip();
  strip->setFixedHeight(places.strip_height);
  // The places are in screen coordinates, while a docked bar moves within the strip: with the
  // roll's top at 100, its height 600 and a strip of 40, the origin is at 660, so a place at 665
  // becomes 5.
  const QPoint strip_origin(request.roll.left,
                            request.roll.top + request.roll.height - places.strip_height);
  for (size_t i = 0; i < shown.size(); ++i) {
    Bar& bar = *shown[i];
    const QPoint place(places.bars[i].left, places.bars[i].top);
    const QPoint from(request.bars[i].left, request.bars[i].top);
    if (docked_) {
      bar.window->move(place - strip_origin);
      continue;
    }
    // For a waiting bar `from` is its home: with home at (900, 400) and the bar at (100, 700), an
    // answer of (900, 400) ends the wait and the move below takes it back out.
    if (!places.in_strip || place == from) {
      bar.strip_spot.reset();
    } else {
      if (!bar.Waiting()) bar.home = from;
      bar.strip_spot = place;
    }
    if (place != bar.window->ScreenPosition()) bar.window->PlaceAt(place.x(), place.y());
  }
}
