// The Instruments window: a waveform list per melody track and a drum list
// per drum track that sound each choice at once, the chart of the waveforms,
// the preview key, the melody tracks' frequency and "Pi". What the controls
// do is InstrumentsDialog's; the window shows its state after every action.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include "dialogs/instruments.h"

class WaveformChartWidget;

class InstrumentsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit InstrumentsWindow(QWidget* parent);

  QListWidget* List(int track) const { return lists_[track]; }
  QLabel* Label(int track) const { return labels_[track]; }
  QLineEdit* FreqField(int track) const { return freq_[track]; }
  QCheckBox* PipiBox(int track) const { return pipi_[track]; }
  QSlider* KeyBar() const { return key_bar_; }
  QLabel* KeyName() const { return key_name_; }
  WaveformChartWidget* Chart() const { return chart_; }
  QPushButton* ResetButton() const { return reset_; }
  QPushButton* HeightButton() const { return height_; }
  QPushButton* SaveButton() const { return save_; }
  const InstrumentsDialog& Dialog() const { return dialog_; }

  void accept() override;  // Save
  void reject() override;  // Cancel, Esc and the close box

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The columns' width from the font; the chart sits right of them.
  void MeasureColumns();
  int ColumnLeft(int column) const;
  int ChartLeft() const;
  int WindowWidth() const;
  void BuildTrackColumns();
  void BuildRightColumn();
  void OnListRowChanged(int track, int row);
  // The dialog's state into the controls: labels, list choices, layout,
  // chart, key name; `refill` also the lists' entries and the fields.
  void ShowDialog(bool refill);
  void ShowChoice(int track);
  void ApplyLayout();

  InstrumentsDialog dialog_;
  int column_pitch_ = 0;
  int list_width_ = 0;
  QListWidget* lists_[TRACK_COUNT] = {};
  QLabel* labels_[TRACK_COUNT] = {};
  QLineEdit* freq_[MELODY_TRACK_COUNT] = {};
  QCheckBox* pipi_[MELODY_TRACK_COUNT] = {};
  QSlider* key_bar_ = nullptr;
  QLabel* key_name_ = nullptr;
  WaveformChartWidget* chart_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* height_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
};
