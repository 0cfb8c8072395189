// The Audio Settings dialog, modeless: driver, device, rate and buffer
// frames, what the card was asked for and gave, and its health, live. Apply
// reopens the card at once (a playing song goes on); the dialog stays open to
// show what it got.
#pragma once

#include <QDialog>
#include <QTimer>

#include "dialogs/audio_settings_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

class AudioSettingsWindow : public QDialog {
 public:
  explicit AudioSettingsWindow(QWidget* owner);

 protected:
  void reject() override;

 private:
  void Apply();
  void Refresh();
  AudioSettings Chosen() const;
  void FillFrames();

  AudioSettingsForm form_;
  AudioSettings before_apply_;
  bool applying_ = false;
  QComboBox* driver_;
  QComboBox* device_;
  QComboBox* rate_;
  QComboBox* frames_;
  QLabel* asked_;
  QLabel* obtained_;
  QLabel* health_;
  QLabel* status_;
  QPushButton* apply_;
  QPushButton* close_;
  QTimer refresh_;
};
