// A small tool window without a caption, owned by the main window, that the
// user moves by dragging its background.
#pragma once

#include <QPoint>
#include <QWidget>

#include "shell/window_placement.h"

class ToolWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ToolWindow(QWidget* owner);
  // Places the window at a screen position without activating it; where the
  // window system places windows itself this is only a wish.
  void PlaceAt(int left, int top);
  // Places the window at a saved position (device pixels), kept on a screen.
  void RestoreAt(const ScreenPoint& saved);
  // The top-left corner of the window frame in screen coordinates, as last
  // known for certain (see ToolWindowPosition).
  QPoint ScreenPosition() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  ToolWindowPosition position_;
  bool pressed_ = false;   // the left button went down on the body
  bool dragging_ = false;  // moving by hand, where the window system cannot
  QPoint drag_offset_;
};
