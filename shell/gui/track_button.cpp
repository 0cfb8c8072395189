/*
 * Draws a flat, checkable button in layers: a highlight fill while checked, then the icon or,
 * without one, the text, then a frame while checked or held down.
 */
#include "shell/gui/track_button.h"

#include <QPainter>
#include <QPen>

namespace {

constexpr int FRAME = 1;

}  // namespace

TrackButton::TrackButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setFlat(true);
  setCheckable(true);
}

void TrackButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (isChecked()) painter.fillRect(rect(), palette().highlight());
  QRect inside = rect().adjusted(FRAME, FRAME, -FRAME, -FRAME);
  if (!icon().isNull()) {
    icon().paint(&painter, inside, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  } else {
    painter.setPen(palette().color(isChecked() ? QPalette::HighlightedText : QPalette::ButtonText));
    painter.drawText(inside, Qt::AlignCenter, text());
  }
  // The frame lies over the image's edge: one pixel of it alone is easy to miss.
  if (isChecked() || isDown()) {
    // A 2-pixel pen centred on a rectangle inset by 1 stays inside the button: at width 40 it
    // covers 0 to 2 and 38 to 40.
    painter.setPen(QPen(isChecked() ? palette().highlight() : palette().dark(), 2 * FRAME));
    painter.drawRect(QRectF(rect()).adjusted(FRAME, FRAME, -FRAME, -FRAME));
  }
}
