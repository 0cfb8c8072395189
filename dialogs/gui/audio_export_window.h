// Export Audio: the options dialog, then the render beside the window with a
// progress window whose Cancel stops it. One render runs at a time.
#pragma once

#include <memory>
#include <string>

#include <QDialog>
#include <QObject>
#include <QTimer>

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

// The options dialog, proposing `proposed_path`; true when the user confirmed
// settings that fit the song. The last confirmed options come back next time.
bool AskAudioExportSettings(QWidget* owner, const std::string& proposed_path,
                            AudioExportSettings* settings);
// Starts the render, unless one runs already (that one is raised instead).
void StartAudioExportRun(QWidget* owner, const AudioExportSettings& settings,
                         const std::string& cli = DefaultCliPath());
// The render now running, null when none.
AudioExportRun* RunningAudioExport();
// Brings the running render's progress window forward; false when none runs.
bool RaiseRunningAudioExport();
