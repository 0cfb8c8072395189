#include "shell/gui/tool_window.h"

#include <QMouseEvent>
#include <QWindow>

ToolWindow::ToolWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
}

void ToolWindow::PlaceAt(int left, int top) { move(left, top); }

QPoint ToolWindow::ScreenPosition() const { return frameGeometry().topLeft(); }

void ToolWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // The window system's own move follows the pointer best and works where a
  // program may not place windows; the manual move is the fallback.
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  drag_offset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void ToolWindow::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) move(event->globalPosition().toPoint() - drag_offset_);
}

void ToolWindow::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  QWidget::mouseReleaseEvent(event);
}
