#include "shell/gui/view_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "shell/accelerators.h"
#include "shell/gui/key_codes.h"
#include "shell/player.h"
#include "shell/track_select.h"
#include "view/renderer.h"
#include "view/scrolling.h"

namespace {

constexpr int WHEEL_NOTCH = 120;

}  // namespace

ViewCanvas::ViewCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("view");
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage ViewCanvas::Picture() const {
  ViewPicture picture = PaintView();
  if (!picture.pixels || picture.width <= 0 || picture.height <= 0) return QImage();
  return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                picture.stride * 4, QImage::Format_RGB32);
}

void ViewCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QImage picture = Picture();
  if (picture.isNull()) {
    painter.fillRect(event->rect(), Qt::black);
    return;
  }
  // One picture pixel per logical pixel; on a HiDPI screen Qt scales by the
  // (whole) device pixel ratio, without smoothing, so cells stay crisp.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QPoint(0, 0), picture);
}

void ViewCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  OnClientResize(width(), height());
}

void ViewCanvas::wheelEvent(QWheelEvent* event) {
  int rotation = event->angleDelta().y();
  if (rotation == 0) rotation = event->angleDelta().x();  // Shift turns some wheels sideways
  wheel_rest_ += rotation;
  bool modified = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) ||
                  event->buttons() != Qt::NoButton;
  // One notch is one scroll of 4, however the system splits the rotation.
  while (wheel_rest_ >= WHEEL_NOTCH || wheel_rest_ <= -WHEEL_NOTCH) {
    int notch = wheel_rest_ > 0 ? WHEEL_NOTCH : -WHEEL_NOTCH;
    ScrollByWheel(notch, modified);
    wheel_rest_ -= notch;
  }
  event->accept();
}

void ViewCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::BackButton) StepTrack(+1);
  if (event->button() == Qt::ForwardButton) StepTrack(-1);
}

void ViewCanvas::keyPressEvent(QKeyEvent* event) {
  int code = KeyCodeOf(*event);
  if (code == KEY_F1 + 4 || code == KEY_NUMPAD0) {
    TogglePlayback();
    return;
  }
  if (!OnViewScrollKey(code)) QWidget::keyPressEvent(event);
}
