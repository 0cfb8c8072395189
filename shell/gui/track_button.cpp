#include "shell/gui/track_button.h"

#include <QPainter>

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
  if (isDown()) {
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  QRect inside = rect().adjusted(FRAME, FRAME, -FRAME, -FRAME);
  if (!icon().isNull()) {
    icon().paint(&painter, inside, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    return;
  }
  painter.setPen(palette().color(isChecked() ? QPalette::HighlightedText : QPalette::ButtonText));
  painter.drawText(inside, Qt::AlignCenter, text());
}
