/*
 * Builds a one-row tool bar from a fixed table of buttons followed by two read-only number fields.
 * The table drives both construction and a later change of images, and each button is stored under
 * its command number so that the two passes meet on the same widgets. A click goes straight out
 * through OnPlayerBarCommand with that number, while the position comes back in through
 * SetPosition.
 */
#include "shell/gui/player_bar.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "shell/gui/button_image.h"
#include "shell/player.h"

namespace {

struct PlayerButton {
  int id;
  const char* image;
  int width;
  const char* tip;
};

// The order here is the order from left to right. Each id must be unique, since it is the key in
// buttons_.
const PlayerButton PLAYER_BUTTONS[] = {
    {CMD_PLAYER_START, "B_HEAD", 24, "Start"},
    {CMD_PLAYER_MEASURE_LEFT, "B_LEFT", 24, "One measure left"},
    {CMD_PLAYER_STEP_LEFT, "B_LEFTSTEP", 24, "One step left"},
    {CMD_PLAYER_STEP_RIGHT, "B_RIGHTSTEP", 24, "One step right"},
    {CMD_PLAYER_MEASURE_RIGHT, "B_RIGHT", 24, "One measure right"},
    {CMD_PLAYER_PLAY, "B_PLAY", 40, "Play"},
    {CMD_PLAYER_STOP, "B_STOP", 40, "Stop"},
};
constexpr int BUTTON_HEIGHT = 24;

QLineEdit* MakePositionField(QWidget* parent) {
  auto* field = new QLineEdit("0", parent);
  field->setReadOnly(true);
  // Clicking a field must not take the keyboard away from the widget that has it.
  field->setFocusPolicy(Qt::NoFocus);
  field->setFont(PlayerBar::PositionFont());
  field->setFixedWidth(52);
  field->setAlignment(Qt::AlignRight);
  return field;
}

}  // namespace

QFont PlayerBar::PositionFont() {
  QFont font("Arial Black");
  // Sized in pixels, like the fields' fixed width of 52, so text and field keep their proportion
  // at any font resolution.
  font.setPixelSize(18);
  font.setWeight(QFont::Normal);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

PlayerBar::PlayerBar(QWidget* owner) : ToolWindow(owner) {
  setObjectName("player_bar");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(2);
  for (const PlayerButton& entry : PLAYER_BUTTONS) {
    QPushButton* button = MakeImageButton(this, entry.image, entry.width, BUTTON_HEIGHT, entry.tip);
    buttons_[entry.id] = button;
    // The lambda keeps its own copy of the number, as it runs long after this loop pass has ended.
    int id = entry.id;
    connect(button, &QPushButton::clicked, this, [id] { OnPlayerBarCommand(id); });
    layout->addWidget(button);
    if (entry.id == CMD_PLAYER_MEASURE_RIGHT) layout->addSpacing(6);
  }
  layout->addSpacing(6);
  layout->addWidget(new QLabel("Meas", this));
  measure_field_ = MakePositionField(this);
  step_field_ = MakePositionField(this);
  layout->addWidget(measure_field_);
  layout->addWidget(step_field_);
  InitPlayerBar();
  KeepLayoutSize();
}

void PlayerBar::SetPosition(const QString& measure, const QString& step) {
  measure_field_->setText(measure);
  step_field_->setText(step);
}

// Relies on the constructor having stored a button for every id in the table.
void PlayerBar::SetPlayerBarImages() {
  for (const PlayerButton& entry : PLAYER_BUTTONS)
    SetButtonImage(buttons_[entry.id], entry.image, entry.width, BUTTON_HEIGHT);
}

// The bar stays for the whole run; the system's close command does nothing.
void PlayerBar::closeEvent(QCloseEvent* event) { event->ignore(); }
