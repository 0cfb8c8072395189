// The chart of the 100 waveforms, painted as lines from the waveform table so
// it stays sharp at any screen scale; the chosen waveform's cell is
// highlighted. A press picks the waveform under the pointer.
#pragma once

#include <QWidget>

class WaveformChartWidget : public QWidget {
  Q_OBJECT
 public:
  explicit WaveformChartWidget(QWidget* parent);
  // -1: nothing highlighted.
  void SetChoice(int wave);
  int Choice() const { return choice_; }

 signals:
  void Pressed(int wave);
  void Released();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int choice_ = -1;
};
