// The piano roll's client area: shows the view's finished picture and passes
// size changes, the wheel, the side mouse buttons and the keys no shortcut
// took to the view and the shell.
#pragma once

#include <QWidget>

class ViewCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit ViewCanvas(QWidget* parent);
  // The shown picture, as the window would show it (tests and screenshots).
  QImage Picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int wheel_rest_ = 0;  // rotation below one notch, carried to the next event
};
