// Export Audio: the options dialog, then the render beside the window with a
// progress window whose Cancel stops it. One render runs at a time.
#pragma once

#include <QDialog>
#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "dialogs/audio_export_job.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QProgressDialog;
class QSpinBox;

class AudioExportDialog : public QDialog {
  Q_OBJECT
 public:
  AudioExportDialog(QWidget* owner, const std::string& proposed_path);
  AudioExportSettings Settings() const;

 private:
  void Browse();
  void Check();

  QLineEdit* path_;
  QSpinBox* passes_;
  QDoubleSpinBox* fade_;
  QCheckBox* loop_;
  QComboBox* rate_;
};

// A running render and its progress window; it deletes itself at the end,
// after telling the user how it went.
class AudioExportRun : public QObject {
  Q_OBJECT
 public:
  AudioExportRun(QWidget* owner, const std::string& cli, const AudioExportSettings& settings);
  ~AudioExportRun() override;  // a render still running is cancelled
  bool Started() const { return started_; }
  QProgressDialog* Progress() const { return progress_; }
  AudioExportJob& Job() { return job_; }

 private:
  void Poll();

  AudioExportJob job_;
  QProgressDialog* progress_;
  QTimer poll_;
  bool started_ = false;
};

// The menu command: the dialog, then the run (or the running one raised).
void StartAudioExportFromWindow(QWidget* owner, const std::string& cli = DefaultCliPath());
// The render now running, null when none.
AudioExportRun* RunningAudioExport();
