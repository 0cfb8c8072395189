/*
 * Asks for the settings of an audio export and runs it beside the window. AskAudioExportSettings
 * shows the modal dialog, whose Check lets only fitting settings through; StartAudioExportRun then
 * creates an AudioExportRun, which starts the job and polls it from a timer until it ends. A
 * file-wide pointer to the current run keeps exports to one at a time, and the last accepted
 * settings seed the next dialog.
 */
#include "dialogs/gui/audio_export_window.h"

#include <cstdio>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>

#include "base/catalogue_ids.h"
#include "base/message_box.h"
#include "dialogs/gui/chooser_fit.h"
#include "model/song.h"

namespace {

constexpr int POLL_INTERVAL_MS = 50;
// Not an owner: the run deletes itself or goes with its parent, and both ways this must be
// cleared.
AudioExportRun* running = nullptr;
// The options of the last export, offered again for the next one in this run.
AudioExportSettings last_settings;

std::string Local8(const QString& text) { return QFile::encodeName(text).toStdString(); }

std::string MutedTrackText() {
  static const char TRACK_LETTERS[] = "12345678QWERTYUI";
  std::string text;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    if (!TheSong().mute[t]) continue;
    text += text.empty() ? "" : ", ";
    text += TRACK_LETTERS[t];
  }
  return text.empty() ? "none" : text;
}

}  // namespace

AudioExportDialog::AudioExportDialog(QWidget* owner, const std::string& proposed_path)
    : QDialog(owner) {
  setObjectName("audio_export_dialog");
  setWindowTitle("Export Audio");
  auto* form = new QFormLayout(this);
  auto* file_row = new QHBoxLayout;
  path_ = new QLineEdit(QFile::decodeName(proposed_path.c_str()), this);
  path_->setObjectName("path");
  path_->setMinimumWidth(320);
  auto* browse = new QPushButton("&Browse...", this);
  // Otherwise Qt could make Browse the button that Enter presses, in place of OK.
  browse->setAutoDefault(false);
  file_row->addWidget(path_);
  file_row->addWidget(browse);
  auto* file_label = new QLabel("&File (.wav, .flac, .ogg):", this);
  file_label->setBuddy(path_);
  form->addRow(file_label, file_row);
  passes_ = new QSpinBox(this);
  passes_->setObjectName("passes");
  passes_->setRange(1, 65535);
  form->addRow("&Passes:", passes_);
  fade_ = new QDoubleSpinBox(this);
  fade_->setObjectName("fade");
  fade_->setRange(0, 600);
  fade_->setDecimals(1);
  fade_->setSuffix(" s");
  form->addRow("Fade-&out:", fade_);
  loop_ = new QCheckBox("&Loop points for game engines (intro and loop once)", this);
  loop_->setObjectName("loop");
  form->addRow(loop_);
  rate_ = new QComboBox(this);
  rate_->setObjectName("rate");
  rate_->addItems({"48000", "44100"});
  form->addRow("&Rate (Hz):", rate_);
  form->addRow("Muted tracks:", new QLabel(QString::fromStdString(MutedTrackText()), this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  passes_->setValue(last_settings.passes);
  fade_->setValue(last_settings.fade_seconds);
  loop_->setChecked(last_settings.loop);
  // Set by hand because the toggled signal is connected further down, so restoring the tick above
  // does not reach that handler.
  passes_->setEnabled(!last_settings.loop);
  fade_->setEnabled(!last_settings.loop);
  rate_->setCurrentText(QString::number(last_settings.rate));
  connect(browse, &QPushButton::clicked, this, &AudioExportDialog::Browse);
  connect(loop_, &QCheckBox::toggled, this, [this](bool loop) {
    passes_->setEnabled(!loop);
    fade_->setEnabled(!loop);
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &AudioExportDialog::Check);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

AudioExportSettings AudioExportDialog::Settings() const {
  AudioExportSettings s;
  s.path = Local8(QFileInfo(path_->text()).absoluteFilePath());
  s.passes = passes_->value();
  s.fade_seconds = fade_->value();
  s.loop = loop_->isChecked();
  s.rate = rate_->currentText().toInt();
  for (int t = 0; t < TRACK_COUNT; ++t) s.mute[size_t(t)] = TheSong().mute[t] != 0;
  return s;
}

void AudioExportDialog::Browse() {
  QFileDialog chooser(this, "Export Audio", path_->text(),
                      "WAV (*.wav);;FLAC (*.flac);;Ogg Vorbis (*.ogg)");
  chooser.setObjectName("audio_export_chooser");
  // Check asks about overwriting on OK, which also covers a typed path, so the chooser must not
  // ask as well.
  chooser.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  chooser.setFileMode(QFileDialog::AnyFile);
  FitToScreen(chooser);
  if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
    path_->setText(chooser.selectedFiles().first());
}

// OK: the settings must fit the song, and an existing file is replaced only when the user says so.
void AudioExportDialog::Check() {
  AudioExportSettings s = Settings();
  std::string problem = CheckAudioExportSettings(s, TheSong().info);
  if (!problem.empty()) {
    ShowMessageText(nullptr, problem, CAPTION_FILE_ERROR, MSG_OK | MSG_ICONWARNING);
    return;
  }
  if (QFileInfo::exists(path_->text()) && ShowMessage(nullptr, TEXT_OVERWRITE, CAPTION_FILE_EXISTS,
                                                      MSG_YESNO | MSG_ICONWARNING) == MSG_RESULT_NO)
    return;
  accept();
}

// Leaves either a started job with its timer going, or started_ false after the error has been
// shown. In the second case no timer runs, so Poll never cleans up and StartAudioExportRun has to.
AudioExportRun::AudioExportRun(QWidget* owner, const std::string& cli,
                               const AudioExportSettings& settings)
    : QObject(owner) {
  progress_ =
      new QProgressDialog(QString("Rendering %1 ...")
                              .arg(QFileInfo(QFile::decodeName(settings.path.c_str())).fileName()),
                          "Cancel", 0, 100, owner);
  progress_->setObjectName("audio_export_progress");
  progress_->setWindowTitle("Export Audio");
  // The render works on a copy of the song, so the window may go on editing meanwhile.
  progress_->setWindowModality(Qt::NonModal);
  progress_->setMinimumDuration(0);
  // Reaching 100 percent is not taken as the end of the job; Poll decides when the window goes.
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  std::string error;
  started_ = job_.Start(cli, TheSong(), settings, &error);
  if (!started_) {
    ShowMessageText(nullptr, error, CAPTION_EXPORT_FAILED, MSG_OK | MSG_ICONERROR);
    return;
  }
  connect(progress_, &QProgressDialog::canceled, this, [this] {
    // The run does not end here: polling goes on until the job reports that it has left Running.
    job_.Cancel();
    progress_->setLabelText("Cancelling ...");
  });
  connect(&poll_, &QTimer::timeout, this, &AudioExportRun::Poll);
  poll_.start(POLL_INTERVAL_MS);
  progress_->setValue(0);
  progress_->show();
}

AudioExportRun::~AudioExportRun() {
  // By the time a finished run is deleted a new one may be registered, so a run clears only its
  // own entry.
  if (running == this) running = nullptr;
}

void AudioExportRun::Poll() {
  AudioExportState state = job_.State();
  if (state == AudioExportState::Running) {
    progress_->setValue(job_.Percent());
    return;
  }
  // Stopped before a message appears: a box that runs its own event loop would let the timer call
  // Poll again and report the end twice.
  poll_.stop();
  progress_->hide();
  // Cleared before the message, so a new export can start while it is still up.
  running = nullptr;
  // A job that ends in neither of the two states tested here closes without a message.
  if (state == AudioExportState::Finished) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", job_.Seconds());
    ShowMessageText(nullptr, job_.Path() + "\n" + seconds + " seconds of sound were written.", 36,
                    MSG_OK | MSG_ICONINFORMATION);
  } else if (state == AudioExportState::Failed) {
    ShowMessageText(nullptr, job_.Error(), 11, MSG_OK | MSG_ICONERROR);
  }
  // The progress window is a child of the owner, not of this object, so it needs its own deletion.
  // Both are deferred because this function still runs as a slot of the timer inside the object.
  progress_->deleteLater();
  deleteLater();
}

AudioExportRun* RunningAudioExport() { return running; }

bool RaiseRunningAudioExport() {
  if (!running) return false;
  running->Progress()->raise();
  return true;
}

bool AskAudioExportSettings(QWidget* owner, const std::string& proposed_path,
                            AudioExportSettings* settings) {
  AudioExportDialog dialog(owner, proposed_path);
  // A cancelled dialog leaves both the caller's settings and the remembered ones as they were.
  if (dialog.exec() != QDialog::Accepted) return false;
  *settings = last_settings = dialog.Settings();
  return true;
}

void StartAudioExportRun(QWidget* owner, const AudioExportSettings& settings,
                         const std::string& cli) {
  // A second request only brings the running export to the front and drops its own settings.
  if (RaiseRunningAudioExport()) return;
  auto* run = new AudioExportRun(owner, cli, settings);
  if (!run->Started()) {
    run->Progress()->deleteLater();
    run->deleteLater();
    return;
  }
  // Registered only after a successful start. The timer needs the event loop, so Poll cannot have
  // cleared the pointer before this.
  running = run;
}
