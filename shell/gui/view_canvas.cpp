#include "shell/gui/view_canvas.h"

#include <cmath>

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "roll/keyboard_piano.h"
#include "roll/pointer_editing.h"
#include "shell/accelerators.h"
#include "shell/command_routing.h"
#include "shell/gui/key_codes.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/wheel_notches.h"

namespace {

// Qt hands positions in logical pixels, the device pixels divided by the
// screen's scale; the view's client pixels are those, so a HiDPI position is
// turned into a client pixel here and nowhere else.
QPoint ClientPoint(QPointF logical) {
  return QPoint(static_cast<int>(std::floor(logical.x())),
                static_cast<int>(std::floor(logical.y())));
}

// A piano key is known by where it sits; every other key as KeyCodeOf knows it.
int CodeOfPress(const QKeyEvent& event) {
  const int piano = PianoCodeOf(event);
  return piano != 0 ? piano : KeyCodeOf(event);
}

}  // namespace

ViewCanvas::ViewCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("view");
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A move without a button ends a stretch whose release went elsewhere.
  setMouseTracking(true);
}

QImage ViewCanvas::Picture() const {
  ViewPicture picture = PaintView();
  if (!picture.pixels || picture.width <= 0 || picture.height <= 0) return QImage();
  return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                picture.stride * 4, QImage::Format_RGB32);
}

void ViewCanvas::Repaint(const PixelRect& area) {
  update(QRect(area.left, area.top, area.Width(), area.Height()));
}

bool ViewCanvas::PointerAt(ViewPointer& at) const {
  const QPoint p = mapFromGlobal(QCursor::pos());
  if (!rect().contains(p)) return false;
  at.x = p.x();
  at.y = p.y();
  at.held_keys =
      HeldFlags(QGuiApplication::mouseButtons(), QGuiApplication::queryKeyboardModifiers());
  return true;
}

unsigned ViewCanvas::HeldFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const {
  unsigned flags = 0;
  if (modifiers & Qt::ShiftModifier) flags |= POINTER_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= POINTER_CTRL;
  if (modifiers & Qt::AltModifier) flags |= POINTER_ALT;
  if (apps_held_) flags |= POINTER_APPS;
  if (tab_held_) flags |= POINTER_TAB;
  if (buttons & Qt::LeftButton) flags |= POINTER_LEFT;
  if (buttons & Qt::RightButton) flags |= POINTER_RIGHT;
  if (buttons & Qt::MiddleButton) flags |= POINTER_MIDDLE;
  return flags;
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
  bool turned = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) ||
                event->buttons() != Qt::NoButton;
  ScrollByWheelEvent(wheel_notches_, event->angleDelta().x(), event->angleDelta().y(), turned);
  event->accept();
}

void ViewCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint p = ClientPoint(event->position());
  const unsigned flags = HeldFlags(event->buttons(), event->modifiers());
  switch (event->button()) {
    case Qt::LeftButton: OnLeftPress(p.x(), p.y(), flags); break;
    case Qt::RightButton: OnRightPress(p.x(), p.y(), flags); break;
    case Qt::MiddleButton: OnMiddlePress(p.x(), p.y(), flags); break;
    default: break;
  }
}

void ViewCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = ClientPoint(event->position());
  OnPointerMove(p.x(), p.y(), HeldFlags(event->buttons(), event->modifiers()));
}

void ViewCanvas::mouseReleaseEvent(QMouseEvent* event) {
  switch (event->button()) {
    case Qt::LeftButton: OnLeftRelease(); break;
    case Qt::RightButton: OnRightRelease(); break;
    case Qt::BackButton: OnSideButton(1); break;
    case Qt::ForwardButton: OnSideButton(2); break;
    default: break;
  }
}

void ViewCanvas::NoteHeldKey(const QKeyEvent& event, bool down) {
  if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) tab_held_ = down;
  if (event.key() == Qt::Key_Menu) apps_held_ = down;
}

// The playable keyboard first, then the roll's rows of the command table.
void ViewCanvas::keyPressEvent(QKeyEvent* event) {
  NoteHeldKey(*event, true);
  const int code = CodeOfPress(*event);
  if (OnKeyDown(code, event->isAutoRepeat())) return;
  if (const int command = TranslateRollKey(code)) {
    OnCommand(command);
    return;
  }
  QWidget::keyPressEvent(event);
}

void ViewCanvas::keyReleaseEvent(QKeyEvent* event) {
  // A held key's auto-repeat comes as release and press pairs; the key is
  // still down.
  if (event->isAutoRepeat()) return;
  NoteHeldKey(*event, false);
  if (!OnKeyUp(CodeOfPress(*event))) QWidget::keyReleaseEvent(event);
}

// The releases of keys held now go to another window: nothing may keep
// sounding or stay lit.
void ViewCanvas::focusOutEvent(QFocusEvent* event) {
  tab_held_ = false;
  apps_held_ = false;
  ReleaseHeldKeys();
  QWidget::focusOutEvent(event);
}

bool ViewCanvas::focusNextPrevChild(bool next) {
  (void)next;
  return false;
}
