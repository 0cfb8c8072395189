/*
 * Shows the sound device choices with live status figures, and has the device reopened with what
 * the user picked. The constructor fills the driver and device boxes from form_ in list order, so
 * a combo index is also an index into form_'s lists. Apply starts the reopening and returns with
 * applying_ set; the timer's Refresh then polls until the device settles and reports the outcome.
 * While applying_ is true both buttons are disabled and reject does nothing.
 */
#include "dialogs/gui/audio_settings_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/message_box.h"
#include "sound/sound_device.h"

namespace {

// The health figures change every callback; four times a second is enough to read.
constexpr int REFRESH_INTERVAL_MS = 250;

QLabel* StatusLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// An item that is not in the list gives 0, so the combo box falls back to its first entry: in
// {"a", "b"}, "b" gives 1 and "c" gives 0.
int IndexOf(const std::vector<std::string>& list, const std::string& item) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == item) return int(i);
  }
  return 0;
}

}  // namespace

AudioSettingsWindow::AudioSettingsWindow(QWidget* owner)
    : QDialog(owner), form_(AudioSettingsFormNow()) {
  setObjectName("audio_settings");
  setWindowTitle("Audio Settings");
  auto* layout = new QVBoxLayout(this);
  auto* choices = new QFormLayout;
  driver_ = new QComboBox(this);
  driver_->setObjectName("driver");
  for (const std::string& driver : form_.drivers)
    driver_->addItem(QString::fromStdString(DriverLabel(driver)));
  driver_->setCurrentIndex(IndexOf(form_.drivers, form_.chosen.driver));
  device_ = new QComboBox(this);
  device_->setObjectName("device");
  for (const std::string& device : form_.devices)
    device_->addItem(QString::fromStdString(DeviceLabel(device)));
  device_->setCurrentIndex(IndexOf(form_.devices, form_.chosen.device));
  rate_ = new QComboBox(this);
  rate_->setObjectName("rate");
  for (uint32_t rate : AUDIO_RATE_CHOICES) {
    rate_->addItem(QString("%1 Hz").arg(rate), rate);
    // A rate that is not among the choices matches nothing here, which leaves the first entry
    // selected, as Qt selects the first item added to an empty combo box.
    if (rate == form_.chosen.rate) rate_->setCurrentIndex(rate_->count() - 1);
  }
  frames_ = new QComboBox(this);
  frames_->setObjectName("frames");
  FillFrames();
  // Connected only after both boxes are filled: adding the first driver changes the current index,
  // and FillFrames would then run before frames_ points to a widget.
  connect(driver_, &QComboBox::currentIndexChanged, this, [this] { FillFrames(); });
  choices->addRow("&Driver:", driver_);
  choices->addRow("Output &device:", device_);
  choices->addRow("&Rate:", rate_);
  choices->addRow("&Buffer (frames):", frames_);
  layout->addLayout(choices);
  const std::string note = EnvironmentNote();
  if (!note.empty()) {
    auto* environment = new QLabel(QString::fromStdString(note), this);
    environment->setObjectName("environment");
    environment->setWordWrap(true);
    layout->addWidget(environment);
  }
  auto* status = new QFormLayout;
  asked_ = StatusLabel("asked", this);
  obtained_ = StatusLabel("obtained", this);
  health_ = StatusLabel("health", this);
  status->addRow("Asked:", asked_);
  status->addRow("Obtained:", obtained_);
  status->addRow("Health:", health_);
  layout->addLayout(status);
  status_ = StatusLabel("status", this);
  status_->setWordWrap(true);
  layout->addWidget(status_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Close, this);
  apply_ = buttons->button(QDialogButtonBox::Apply);
  apply_->setObjectName("apply");
  close_ = buttons->button(QDialogButtonBox::Close);
  close_->setObjectName("close");
  connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  connect(&refresh_, &QTimer::timeout, this, [this] { Refresh(); });
  refresh_.start(REFRESH_INTERVAL_MS);
  Refresh();
}

// Rebuilds the buffer sizes because their labels depend on the driver, and keeps the frame count
// the user had. On the first call the box is empty, so the count comes from the form. If 512 is a
// choice and selected, a driver change relabels the list and selects 512 again.
void AudioSettingsWindow::FillFrames() {
  const uint32_t kept = frames_->count() ? frames_->currentData().toUInt() : form_.chosen.frames;
  const std::string& driver = form_.drivers[size_t(std::max(driver_->currentIndex(), 0))];
  frames_->clear();
  for (uint32_t frames : AUDIO_FRAME_CHOICES) {
    frames_->addItem(QString::fromStdString(FramesLabel(frames, driver)), frames);
    if (frames == kept) frames_->setCurrentIndex(frames_->count() - 1);
  }
}

AudioSettings AudioSettingsWindow::Chosen() const {
  AudioSettings chosen;
  chosen.driver = form_.drivers[size_t(std::max(driver_->currentIndex(), 0))];
  chosen.device = form_.devices[size_t(std::max(device_->currentIndex(), 0))];
  chosen.rate = rate_->currentData().toUInt();
  chosen.frames = frames_->currentData().toUInt();
  return chosen;
}

void AudioSettingsWindow::Apply() {
  // Taken before the change, so that FinishAudioSettingsApply gets the settings in force when the
  // user pressed Apply.
  before_apply_ = TheAudioSettings();
  if (!ApplyAudioSettings(Chosen())) {
    status_->setText("The sound device is still opening; try again in a moment.");
    return;
  }
  applying_ = true;
  apply_->setEnabled(false);
  close_->setEnabled(false);
  status_->setText("Opening the sound device...");
}

// Also the wait for an Apply to settle: the card opens on a thread of its own.
void AudioSettingsWindow::Refresh() {
  if (applying_ && PollSoundDevice() != SoundDeviceState::PENDING) {
    applying_ = false;
    apply_->setEnabled(true);
    close_->setEnabled(true);
    const std::string failed = FinishAudioSettingsApply(before_apply_);
    status_->setText(failed.empty() ? "Applied." : QString::fromStdString(failed));
    // applying_ is already false here, so timer ticks that arrive while the message is open cannot
    // finish the same Apply twice.
    if (!failed.empty()) ShowMessageText(this, failed, "Audio Settings", MSG_OK | MSG_ICONWARNING);
  }
  const AudioStatusLines lines = AudioStatusNow();
  asked_->setText(QString::fromStdString(lines.asked));
  obtained_->setText(QString::fromStdString(lines.obtained));
  health_->setText(QString::fromStdString(lines.health));
}

// Not while a card opens: the dialog is what hands it over.
void AudioSettingsWindow::reject() {
  // Escape and the title bar's close button come through here too, so disabling the Close button
  // alone would not keep the window open.
  if (!applying_) QDialog::reject();
}
