/*
 * Paints one numbered cell per waveform and turns left presses into wave numbers, taking cells,
 * lines and hit testing from the chart functions. A press only emits Pressed; the highlight moves
 * when the owner calls SetChoice.
 */
#include "dialogs/gui/waveform_chart_widget.h"

#include <array>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "dialogs/waveform_chart.h"
#include "model/song.h"

namespace {

// The lines depend only on the built-in table: made once.
const std::array<QPainterPath, WAVE_COUNT>& WaveformPaths() {
  static const std::array<QPainterPath, WAVE_COUNT> paths = [] {
    std::array<QPainterPath, WAVE_COUNT> out;
    for (int w = 0; w < WAVE_COUNT; ++w) {
      const std::vector<ChartPoint> line = WaveformChartLine(w);
      for (size_t i = 0; i < line.size(); ++i) {
        // The points already are chart coordinates, so paintEvent draws the paths without a
        // transform. The first one has to be a moveTo, or the line would start at the widget's
        // corner.
        const QPointF point(line[i].x, line[i].y);
        if (i == 0)
          out[w].moveTo(point);
        else
          out[w].lineTo(point);
      }
    }
    return out;
  }();
  return paths;
}

QRectF CellRect(int wave) {
  const ChartRect cell = ChartCell(wave);
  return QRectF(cell.left, cell.top, cell.width, cell.height);
}

}  // namespace

WaveformChartWidget::WaveformChartWidget(QWidget* parent) : QWidget(parent) {
  // The fixed size keeps widget and chart coordinates equal, so mouse positions can go to the hit
  // test unscaled.
  setFixedSize(CHART_WIDTH, CHART_HEIGHT);
  setCursor(Qt::PointingHandCursor);
  setToolTip("Click a waveform to choose it for the chosen melody track");
}

void WaveformChartWidget::SetChoice(int wave) {
  if (wave == choice_) return;
  choice_ = wave;
  update();
}

void WaveformChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.base());
  QFont number_font = font();
  number_font.setPixelSize(9);
  painter.setFont(number_font);
  const auto& paths = WaveformPaths();
  for (int w = 0; w < WAVE_COUNT; ++w) {
    // Half a pixel inwards puts the 1-pixel pen on whole pixels: a left edge at 10 moves to 10.5
    // and the line covers 10 to 11 instead of blurring over two columns.
    const QRectF cell = CellRect(w).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool chosen = w == choice_;
    if (chosen) painter.fillRect(cell, colours.highlight());
    painter.setPen(QPen(colours.mid().color(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell);
    const QColor ink = chosen ? colours.highlightedText().color() : colours.text().color();
    painter.setPen(ink);
    painter.drawText(cell.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QString::asprintf("%02d", w));
    painter.setPen(QPen(ink, 1.2));
    painter.drawPath(paths[w]);
  }
}

void WaveformChartWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  if (std::optional<int> wave = WaveformAtChartPoint(at.x(), at.y())) emit Pressed(*wave);
}

void WaveformChartWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Sent for a left release even if the press hit no waveform and emitted nothing, so a receiver
  // must cope with Released alone.
  if (event->button() == Qt::LeftButton) emit Released();
}
