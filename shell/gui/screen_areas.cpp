#include "shell/gui/screen_areas.h"

#include <QGuiApplication>
#include <QScreen>

ScreenRect RectOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

std::vector<ScreenArea> ScreenAreas() {
  std::vector<ScreenArea> areas;
  // The primary screen first: it takes a window that is near no screen at all.
  QList<QScreen*> screens = QGuiApplication::screens();
  // Removed before it is put in front, so that it is not listed twice. Without a primary screen
  // the list keeps Qt's order.
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    screens.removeAll(primary);
    screens.prepend(primary);
  }
  for (const QScreen* screen : screens)
    areas.push_back({RectOf(screen->geometry()), RectOf(screen->availableGeometry()),
                     screen->devicePixelRatio()});
  return areas;
}

QRect RestoredGeometry(const ScreenRect& saved, const FrameMargins& frame, WindowSize least) {
  ScreenRect r = RestoredRect(saved, ScreenAreas(), frame, least);
  return QRect(r.left, r.top, r.width, r.height);
}

FrameMargins FrameMarginsOf(const QWidget* window) {
  QRect inner = window->geometry();
  QRect outer = window->frameGeometry();
  // QRect's right() and bottom() lie one pixel inside the edge, but on both rectangles, so the
  // difference is exact: 807 outside and 799 inside give a margin of 8.
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

ScreenRect SavedGeometry(const QRect& logical) { return SavedRect(RectOf(logical), ScreenAreas()); }

// The frame is known only once the window is shown (and under some window
// managers not even then); a frame that now reaches past the screen shrinks.
void KeepOnScreen(QWidget* window) {
  if (window->isMaximized() || window->isFullScreen()) return;
  QRect frame = window->frameGeometry();
  ScreenRect saved = SavedGeometry(QRect(frame.topLeft(), window->size()));
  QRect placed = RestoredGeometry(saved, FrameMarginsOf(window),
                                  {window->minimumWidth(), window->minimumHeight()});
  if (placed.topLeft() != frame.topLeft()) window->move(placed.topLeft());
  if (placed.size() != window->size()) window->resize(placed.size());
}
