/*
 * Builds the window's controls and keeps them in step with dialog_, which holds the values as text
 * and does the work on them. The build functions register their fields, buttons and boxes by id in
 * two maps, and tab order and copying find them there. A control's handler runs Collect, then one
 * dialog_ method, then ShowFields, so text typed just before a click is taken along and the result
 * comes back to the window.
 */
#include "dialogs/gui/song_properties_window.h"

#include <vector>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/config_fields.h"
#include "dialogs/gui/config_fields.h"
#include "dialogs/gui/dialog_control_ids.h"

namespace {

// Latin-1 pairs each byte with one character, so any byte in the dialog's text survives the trip
// to a QString and back.
QString Text(const std::string& text) {
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
std::string Text(const QString& text) { return text.toLatin1().toStdString(); }

// The buddy gives an "&" in the text its effect: with "&Wait", Alt+W moves the focus to the Wait
// field.
QLabel* BuddyLabel(const char* text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

SongPropertiesWindow::SongPropertiesWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Song Properties");
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(BuildTempo());
  left->addWidget(BuildLoop());
  left->addWidget(BuildGrid(), 1);
  columns->addLayout(left);
  columns->addWidget(BuildFrequencies());

  // AddButton returns the base class, which has no setDefault. The cast holds because the object
  // passed in is a QPushButton.
  auto* ok = static_cast<QPushButton*>(AddButton(ID_OK, new QPushButton("OK", this)));
  auto* cancel = AddButton(ID_CANCEL, new QPushButton("Cancel", this));
  ok->setDefault(true);
  // accept is virtual, so this pointer to QDialog::accept still reaches the override below, which
  // collects the fields before closing.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* whole = new QVBoxLayout(this);
  whole->addLayout(columns);
  whole->addLayout(buttons);
  // Both calls look controls up by id, and an id not yet added gives null, so they must follow the
  // four build functions and the adding of OK and Cancel.
  SetTabOrder();
  ShowFields();
  Field(ID_WAIT)->setFocus();
}

// Sets the path of the Tab key, which would otherwise follow the order of creation: the two
// conversion buttons come between Wait and BPM, and each track's "Pi" box follows its frequency. A
// new control has to be entered here as well.
void SongPropertiesWindow::SetTabOrder() {
  std::vector<QWidget*> order = {
      Field(ID_WAIT),         Button(ID_TO_WAIT),    Button(ID_TO_BPM),  Field(ID_BPM),
      Field(ID_LOOP_START),   Field(ID_LOOP_END),    Button(ID_PRECISE), grid_list_,
      Field(ID_CUSTOM_BEATS), Field(ID_CUSTOM_STEPS)};
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    order.push_back(Field(FREQ_FIELD_IDS[t]));
    order.push_back(Button(PI_BOX_FIRST + t));
  }
  order.push_back(Button(ID_OK));
  order.push_back(Button(ID_CANCEL));
  // setTabOrder links just two widgets, so each entry is tied to the one before it, starting with
  // the second.
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Makes a field and registers it under its id. The width is seven zeros in the field's font plus 8
// pixels; max_chars limits the typing, not the width.
QLineEdit* SongPropertiesWindow::AddField(int id, QWidget* parent, int max_chars) {
  QLineEdit* field = MakeConfigField(parent, max_chars);
  field->setFixedWidth(field->fontMetrics().horizontalAdvance("0000000") + 8);
  fields_.insert(id, field);
  return field;
}

QAbstractButton* SongPropertiesWindow::AddButton(int id, QAbstractButton* button) {
  buttons_.insert(id, button);
  return button;
}

QWidget* SongPropertiesWindow::BuildTempo() {
  auto* box = new QGroupBox("Tempo", this);
  auto* grid = new QGridLayout(box);
  QLineEdit* wait = AddField(ID_WAIT, box, int(CONFIG_FIELD_CHARS));
  QLineEdit* bpm = AddField(ID_BPM, box, int(CONFIG_FIELD_CHARS));
  auto* to_wait = AddButton(ID_TO_WAIT, new QPushButton("<", box));
  auto* to_bpm = AddButton(ID_TO_BPM, new QPushButton(">", box));
  for (QAbstractButton* b : {to_wait, to_bpm}) {
    b->setFixedWidth(b->fontMetrics().horizontalAdvance("<") + 24);
    // Push buttons in a dialog are auto-default: with the focus on one of these, Enter would
    // convert instead of pressing OK.
    static_cast<QPushButton*>(b)->setAutoDefault(false);
  }
  connect(to_wait, &QAbstractButton::clicked, this, [this] {
    // The conversion works on dialog_'s own fields, not on the controls, so typed text must be
    // collected first or ShowFields would overwrite it with older values.
    Collect();
    dialog_.BpmToWait();
    ShowFields();
  });
  connect(to_bpm, &QAbstractButton::clicked, this, [this] {
    Collect();
    dialog_.WaitToBpm();
    ShowFields();
  });
  grid->addWidget(BuddyLabel("&Wait", wait, box), 0, 0);
  grid->addWidget(wait, 1, 0);
  grid->addWidget(to_wait, 1, 1);
  grid->addWidget(to_bpm, 1, 2);
  grid->addWidget(BuddyLabel("&BPM", bpm, box), 0, 3);
  grid->addWidget(bpm, 1, 3);
  auto* note =
      new QLabel("Please enter the Wait value.\nBPM is an extra function for conversion.", box);
  grid->addWidget(note, 2, 0, 1, 4);
  return box;
}

QWidget* SongPropertiesWindow::BuildLoop() {
  auto* box = new QGroupBox("Loop", this);
  auto* grid = new QGridLayout(box);
  QLineEdit* start = AddField(ID_LOOP_START, box, int(CONFIG_FIELD_CHARS));
  QLineEdit* end = AddField(ID_LOOP_END, box, int(CONFIG_FIELD_CHARS));
  auto* precise = AddButton(ID_PRECISE, new QCheckBox("Precise", box));
  // clicked comes from the user's press and not from setChecked, so ShowFields can set the box
  // without running this handler again. The box has already flipped when it is sent, so Collect
  // reads the new state.
  connect(precise, &QAbstractButton::clicked, this, [this](bool checked) {
    Collect();
    dialog_.SetPrecise(checked);
    ShowFields();
  });
  grid->addWidget(BuddyLabel("Start", start, box), 0, 0);
  grid->addWidget(start, 0, 1);
  grid->addWidget(BuddyLabel("End", end, box), 0, 2);
  grid->addWidget(end, 0, 3);
  grid->addWidget(precise, 0, 4);
  grid->setColumnStretch(5, 1);
  return box;
}

QWidget* SongPropertiesWindow::BuildGrid() {
  auto* box = new QGroupBox(this);
  auto* grid = new QGridLayout(box);
  grid_list_ = new QListWidget(box);
  for (const std::string& text : GridPresetTexts()) grid_list_->addItem(Text(text));
  // Tall enough for GRID_PRESET_COUNT rows without scrolling, plus the frame above and below. The
  // items must be in the list by now, since the hint is measured on row 0.
  grid_list_->setMinimumHeight(grid_list_->sizeHintForRow(0) * GRID_PRESET_COUNT +
                               2 * grid_list_->frameWidth());
  // Unlike clicked, this signal also follows a row change made by code, which is why ShowFields
  // blocks it.
  connect(grid_list_, &QListWidget::currentRowChanged, this, [this](int row) {
    Collect();
    dialog_.SelectGrid(row);
    ShowFields();
  });
  QLineEdit* beats = AddField(ID_CUSTOM_BEATS, box, int(CUSTOM_GRID_CHARS));
  QLineEdit* steps = AddField(ID_CUSTOM_STEPS, box, int(CUSTOM_GRID_CHARS));
  grid->addWidget(BuddyLabel("Display &Grid", grid_list_, box), 0, 0, 1, 2);
  grid->addWidget(grid_list_, 1, 0, 4, 1);
  grid->addWidget(new QLabel("Custom", box), 1, 1, 1, 2);
  grid->addWidget(BuddyLabel("Beat", beats, box), 2, 1);
  grid->addWidget(beats, 2, 2);
  grid->addWidget(BuddyLabel("Step", steps, box), 3, 1);
  grid->addWidget(steps, 3, 2);
  grid->setRowStretch(4, 1);
  return box;
}

QWidget* SongPropertiesWindow::BuildFrequencies() {
  auto* box = new QGroupBox("Frequency (1000)", this);
  auto* grid = new QGridLayout(box);
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    QLineEdit* freq = AddField(FREQ_FIELD_IDS[t], box, int(CONFIG_FIELD_CHARS));
    // The "Pi" boxes have consecutive ids from PI_BOX_FIRST, so track 0 has PI_BOX_FIRST itself.
    // The labels count from 1.
    auto* pi = AddButton(PI_BOX_FIRST + t, new QCheckBox("Pi", box));
    grid->addWidget(BuddyLabel(std::to_string(t + 1).c_str(), freq, box), t, 0);
    grid->addWidget(freq, t, 1);
    grid->addWidget(pi, t, 2);
  }
  // The empty row after the last track takes the spare height, which keeps the tracks together at
  // the top.
  grid->setRowStretch(MELODY_TRACK_COUNT, 1);
  return box;
}

// Copies the text and the box states into dialog_.fields. The list's row is left out: it reaches
// dialog_ through SelectGrid.
void SongPropertiesWindow::Collect() {
  SongPropertiesFields& f = dialog_.fields;
  f.wait = Text(Field(ID_WAIT)->text());
  f.bpm = Text(Field(ID_BPM)->text());
  f.loop_start = Text(Field(ID_LOOP_START)->text());
  f.loop_end = Text(Field(ID_LOOP_END)->text());
  f.custom_beats = Text(Field(ID_CUSTOM_BEATS)->text());
  f.custom_steps = Text(Field(ID_CUSTOM_STEPS)->text());
  f.precise = Button(ID_PRECISE)->isChecked();
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    f.freq[t] = Text(Field(FREQ_FIELD_IDS[t])->text());
    f.pipi[t] = Button(PI_BOX_FIRST + t)->isChecked();
  }
}

void SongPropertiesWindow::ShowFields() {
  const SongPropertiesFields& f = dialog_.fields;
  Field(ID_WAIT)->setText(Text(f.wait));
  Field(ID_BPM)->setText(Text(f.bpm));
  Field(ID_LOOP_START)->setText(Text(f.loop_start));
  Field(ID_LOOP_END)->setText(Text(f.loop_end));
  Field(ID_CUSTOM_BEATS)->setText(Text(f.custom_beats));
  Field(ID_CUSTOM_STEPS)->setText(Text(f.custom_steps));
  Field(ID_CUSTOM_BEATS)->setEnabled(f.custom_enabled);
  Field(ID_CUSTOM_STEPS)->setEnabled(f.custom_enabled);
  Button(ID_PRECISE)->setChecked(f.precise);
  {
    // Without the block, setCurrentRow could run the list's handler in the middle of this copy.
    // Its Collect would read frequency fields not yet written, which are empty while the window
    // opens, and put them over the values f refers to.
    const QSignalBlocker quiet(grid_list_);
    grid_list_->setCurrentRow(f.grid_entry);
  }
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    Field(FREQ_FIELD_IDS[t])->setText(Text(f.freq[t]));
    Button(PI_BOX_FIRST + t)->setChecked(f.pipi[t]);
  }
}

// When Ok returns false the window stays open, and the typed text stays with it because ShowFields
// is not called.
void SongPropertiesWindow::accept() {
  Collect();
  if (dialog_.Ok()) QDialog::accept();
}
