#include "shell/gui/tool_window.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "shell/gui/screen_areas.h"

namespace {

constexpr Qt::WindowFlags TOOL_WINDOW =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

std::vector<ScreenRect> AvailableAreas() {
  std::vector<ScreenRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas.push_back(RectOf(screen->availableGeometry()));
  return areas;
}

ScreenPoint PointOf(const QPointF& global) {
  QPoint point = global.toPoint();
  return {point.x(), point.y()};
}

// Where a program cannot place its windows, only the window system's own move
// can drag one.
bool SystemMoveOnly() { return QGuiApplication::platformName().startsWith("wayland"); }

}  // namespace

ToolWindow::ToolWindow(QWidget* owner) : QWidget(owner, TOOL_WINDOW) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  // A motion without the button ends a drag whose release went astray.
  setMouseTracking(true);
}

void ToolWindow::KeepLayoutSize() {
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
}

void ToolWindow::Dock(QWidget* strip) {
  if (parentWidget() == strip && Docked()) return;
  bool hidden = isHidden();
  pressed_ = false;
  drag_ = {};
  setParent(strip, Qt::Widget);
  setVisible(!hidden);
}

void ToolWindow::Float(QWidget* owner) {
  if (!Docked()) return;
  bool hidden = isHidden();
  setParent(owner, TOOL_WINDOW);
  ScreenPoint last = position_.LastGood();
  move(last.left, last.top);
  setVisible(!hidden);
}

void ToolWindow::PlaceAt(int left, int top) {
  move(left, top);
  position_.Placed({left, top});
}

void ToolWindow::MoveTo(const ScreenPoint& point) {
  if (QPoint(point.left, point.top) != ScreenPosition()) PlaceAt(point.left, point.top);
}

void ToolWindow::RestoreAt(const ScreenPoint& saved) {
  QSize size = sizeHint().expandedTo(minimumSizeHint());
  ScreenPoint placed = RestoredPosition(saved, size.width(), size.height(), ScreenAreas());
  PlaceAt(placed.left, placed.top);
}

QPoint ToolWindow::ScreenPosition() const {
  ScreenPoint point = position_.LastGood();
  return QPoint(point.left, point.top);
}

void ToolWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (Docked()) return;
  QPoint frame = frameGeometry().topLeft();
  bool on_screen = windowHandle() && windowHandle()->isExposed();
  position_.Reported({frame.x(), frame.y()}, on_screen);
  if (on_screen && !drag_.Moving()) QTimer::singleShot(0, this, [this] { KeepOnAScreen(); });
}

void ToolWindow::KeepOnAScreen() {
  if (Docked() || isHidden() || drag_.Moving()) return;
  QPoint at = ScreenPosition();
  MoveTo(KeptOnScreens({at.x(), at.y(), width(), height()}, AvailableAreas()));
}

void ToolWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || Docked()) return QWidget::mousePressEvent(event);
  if (SystemMoveOnly()) {
    pressed_ = true;
    return;
  }
  QPoint at = ScreenPosition();
  drag_.Press(PointOf(event->globalPosition()), {at.x(), at.y(), width(), height()},
              AvailableAreas());
}

// The window moves itself while the button is held, so its move ends with the
// button however quickly that comes up: a window-system move begun at the
// first motion outlives a release that came before the window system took the
// pointer, and the bar then sticks to the pointer until the next click.
void ToolWindow::mouseMoveEvent(QMouseEvent* event) {
  const bool held = event->buttons() & Qt::LeftButton;
  if (pressed_ && held) {
    pressed_ = false;
    windowHandle()->startSystemMove();
    return;
  }
  pressed_ = pressed_ && held;
  if (std::optional<ScreenPoint> to = drag_.Move(PointOf(event->globalPosition()), held))
    return MoveTo(*to);
  QWidget::mouseMoveEvent(event);
}

void ToolWindow::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = false;
  if (event->button() == Qt::LeftButton)
    if (std::optional<ScreenPoint> to = drag_.Release(PointOf(event->globalPosition())))
      MoveTo(*to);
  QWidget::mouseReleaseEvent(event);
}
