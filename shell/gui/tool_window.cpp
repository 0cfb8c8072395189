#include "shell/gui/tool_window.h"

#include <QMouseEvent>
#include <QWindow>

#include "shell/gui/screen_areas.h"

namespace {

constexpr Qt::WindowFlags TOOL_WINDOW =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

}  // namespace

ToolWindow::ToolWindow(QWidget* owner) : QWidget(owner, TOOL_WINDOW) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
}

void ToolWindow::Dock(QWidget* strip) {
  if (parentWidget() == strip && Docked()) return;
  bool hidden = isHidden();
  pressed_ = dragging_ = false;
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
  if (Docked()) return QWidget::moveEvent(event);
  QPoint frame = frameGeometry().topLeft();
  position_.Reported({frame.x(), frame.y()}, windowHandle() && windowHandle()->isExposed());
  QWidget::moveEvent(event);
}

void ToolWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || Docked()) return QWidget::mousePressEvent(event);
  pressed_ = true;
  drag_offset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

// The move starts only once the held button moves: a window-system move begun
// at the press outlives a quick click's release, and the bar then sticks to
// the pointer and swallows the next click.
void ToolWindow::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) return move(event->globalPosition().toPoint() - drag_offset_);
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  pressed_ = false;
  // The window system's own move follows the pointer best and works where a
  // program may not place windows; the manual move is the fallback.
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  move(event->globalPosition().toPoint() - drag_offset_);
}

void ToolWindow::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = false;
  dragging_ = false;
  QWidget::mouseReleaseEvent(event);
}
