// The piano roll's client area: shows the view's finished picture and turns
// the window system's mouse, wheel, side-button, key and focus events into
// the calls of the view and the pointer and keyboard handlers, in client
// pixels.
#pragma once

#include <QWidget>

#include "shell/main_window_ui.h"
#include "view/wheel_notches.h"

class ViewCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit ViewCanvas(QWidget* parent);
  // The shown picture, as the window would show it (tests and screenshots).
  QImage Picture() const;
  // Where the pointer is now, with the keys and buttons held; false when it
  // is outside the piano roll.
  bool PointerAt(ViewPointer& at) const;
  // Repaints this part from the view's finished picture.
  void Repaint(const PixelRect& area);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Tab is the piano's octave key and the selection key, never a focus move.
  bool focusNextPrevChild(bool next) override;

 private:
  unsigned HeldFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const;
  void NoteHeldKey(const QKeyEvent& event, bool down);

  WheelNotches wheel_notches_;
  // Tab and the Applications key are no modifiers to Qt.
  bool tab_held_ = false;
  bool apps_held_ = false;
};
