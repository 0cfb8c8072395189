// A small tool window without a caption, owned by the main window, that the
// user moves by dragging its background; or, docked, a strip of the main
// window that stays where it is put.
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
  // known for certain (see ToolWindowPosition). A docked bar keeps the place
  // it had as a window.
  QPoint ScreenPosition() const;
  // Into `strip` as a part of the main window, and back out as a window of
  // `owner`; either way the bar keeps its shown or hidden state.
  void Dock(QWidget* strip);
  void Float(QWidget* owner);
  bool Docked() const { return !isWindow(); }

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
