/*
 * Builds the bar of track buttons, mute boxes, solo, zoom and the two read-only fields, and turns
 * clicks into shell commands. AddCommandButton and BuildTrackRows enter each control in controls_
 * under its id, where the image, current-track and lookup methods find it. The bar does not decide
 * state itself: a click sends a command through OnTrackBarCommand, and the shell's answer comes
 * back through SetTrack, SetWait and SetMuteBox.
 */
#include "shell/gui/track_bar.h"

#include <cstring>

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/command_routing.h"
#include "shell/control_ids.h"
#include "shell/gui/button_image.h"
#include "shell/gui/track_button.h"
#include "shell/mute_boxes.h"
#include "shell/track_select.h"

namespace {

constexpr int TRACK_IMAGE_WIDTH = 14;
constexpr int TRACK_IMAGE_HEIGHT = 21;

QString TrackImageName(int t) { return QString("B_TRACK_") + QChar(TRACK_LETTERS[t]); }

QLineEdit* MakeField(QWidget* parent, const QString& text) {
  auto* field = new QLineEdit(text, parent);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  field->setFixedWidth(40);
  field->setAlignment(Qt::AlignRight);
  return field;
}

}  // namespace

TrackBar::TrackBar(QWidget* owner) : ToolWindow(owner) {
  setObjectName("track_bar");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(8);
  layout->addWidget(BuildTrackRows());
  layout->addWidget(BuildSideColumn());
  // Must follow both build calls, because it looks up the buttons they put into controls_.
  SetTrackBarImages();
  // Ticks may have changed before the bar was made, so the boxes start from the shell's record.
  for (int t = 0; t < 16; ++t) mute_boxes_[t]->setChecked(TheToolWindows().mute_box_ticked[t]);
  ShowCurrentTrack();
  KeepLayoutSize();
}

QPushButton* TrackBar::AddCommandButton(int id, const QString& text, QWidget* parent) {
  return AddCommandButton(id, new QPushButton(text, parent));
}

QPushButton* TrackBar::AddCommandButton(int id, QPushButton* button) {
  // Without keyboard focus a clicked button does not take the keys away from the piano roll.
  button->setFocusPolicy(Qt::NoFocus);
  controls_[id] = button;
  connect(button, &QPushButton::clicked, this, [id] { OnTrackBarCommand(id); });
  return button;
}

QWidget* TrackBar::BuildTrackRows() {
  auto* rows = new QWidget(this);
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(1);
  grid->setVerticalSpacing(2);
  grid->addWidget(new QLabel("Edit", rows), 0, 0);
  grid->addWidget(new QLabel("Mute", rows), 1, 0);
  grid->setColumnMinimumWidth(9, 8);  // gap between the melody and the drum tracks
  for (int t = 0; t < 16; ++t) {
    // Skips column 9, the gap: track 7 lands in column 8, track 8 in column 10 and track 15 in
    // column 17.
    int column = t < 8 ? 1 + t : 2 + t;
    QPushButton* button =
        AddCommandButton(TrackButtonId(t), new TrackButton(QString(QChar(TRACK_LETTERS[t])), rows));
    // One pixel more than the image on each side, giving 16 by 23.
    button->setFixedSize(TRACK_IMAGE_WIDTH + 2, TRACK_IMAGE_HEIGHT + 2);
    // Checked marks the current track; a click's own toggle is undone at once,
    // since only the shell decides which track is current.
    connect(button, &QPushButton::clicked, this, [this] { ShowCurrentTrack(); });
    grid->addWidget(button, 0, column, Qt::AlignCenter);
    auto* box = new QCheckBox(rows);
    box->setFocusPolicy(Qt::NoFocus);
    box->setToolTip(QString("Mute ") + TRACK_LETTERS[t]);
    mute_boxes_[t] = box;
    controls_[mute_box_ids[t]] = box;
    // The box shows the shell's state; a click asks the shell to flip it.
    connect(box, &QCheckBox::clicked, this, [this, t] {
      // Qt has already flipped the box when this runs. It is put back before the command is sent;
      // doing so afterwards could overwrite the tick the command has just set.
      mute_boxes_[t]->setChecked(TheToolWindows().mute_box_ticked[t]);
      OnTrackBarCommand(mute_box_ids[t]);
    });
    grid->addWidget(box, 1, column, Qt::AlignCenter);
  }
  struct Toggle {
    int id;
    int row;
    int column;
    int span;
    const char* tip;
  };
  // The spans match the columns above: 1 to 8 for melody, 10 to 17 for drums, and 1 to 17, gap
  // included, for all.
  const Toggle toggles[] = {{CMD_TOGGLE_MELODY_MUTES, 2, 1, 8, "Toggle the melody mutes"},
                            {CMD_TOGGLE_DRUM_MUTES, 2, 10, 8, "Toggle the drum mutes"},
                            {CMD_TOGGLE_ALL_MUTES, 3, 1, 17, "Toggle all mutes"}};
  for (const Toggle& toggle : toggles) {
    QPushButton* button = AddCommandButton(toggle.id, "", rows);
    button->setFixedHeight(6);
    button->setToolTip(toggle.tip);
    grid->addWidget(button, toggle.row, toggle.column, 1, toggle.span);
  }
  return rows;
}

QWidget* TrackBar::BuildSideColumn() {
  auto* side = new QWidget(this);
  auto* grid = new QGridLayout(side);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  QPushButton* solo = AddCommandButton(CMD_SOLO, "", side);
  solo->setFixedSize(33, 19);
  solo->setFlat(true);
  solo->setToolTip("Solo");
  grid->addWidget(solo, 0, 0, 1, 2, Qt::AlignLeft);
  for (int id : {CMD_TRACK_BAR_ZOOM_IN, CMD_TRACK_BAR_ZOOM_OUT}) {
    QPushButton* loupe = AddCommandButton(id, "", side);
    loupe->setFixedSize(26, 26);
    loupe->setFlat(true);
    loupe->setToolTip(id == CMD_TRACK_BAR_ZOOM_IN ? "Zoom In" : "Zoom Out");
    grid->addWidget(loupe, 0, id == CMD_TRACK_BAR_ZOOM_IN ? 2 : 3);
  }
  // "Tr" and "Wait" open the Instruments and Song Properties dialogs.
  QPushButton* tr = AddCommandButton(CMD_TRACK_BAR_INSTRUMENTS, "Tr", side);
  QPushButton* wait = AddCommandButton(CMD_TRACK_BAR_SONG_PROPERTIES, "Wait", side);
  tr->setFixedWidth(32);
  wait->setFixedWidth(44);
  // Placeholder texts until SetTrack and SetWait are called.
  track_field_ = MakeField(side, "1");
  wait_field_ = MakeField(side, "128");
  grid->addWidget(tr, 1, 0);
  grid->addWidget(track_field_, 1, 1);
  grid->addWidget(wait, 1, 2);
  grid->addWidget(wait_field_, 1, 3);
  return side;
}

void TrackBar::SetTrackBarImages() {
  for (int t = 0; t < 16; ++t) {
    auto* button = static_cast<QPushButton*>(controls_[TrackButtonId(t)]);
    QByteArray name = TrackImageName(t).toLatin1();
    SetButtonImage(button, name.constData(), TRACK_IMAGE_WIDTH, TRACK_IMAGE_HEIGHT);
    // Falls back to the track's letter when no image was loaded, and removes the letter again once
    // a later reload supplies one.
    button->setText(button->icon().isNull() ? QString(QChar(TRACK_LETTERS[t])) : QString());
  }
  SetButtonImage(static_cast<QPushButton*>(controls_[CMD_SOLO]), "B_SOLO", 31, 17);
  SetButtonImage(static_cast<QPushButton*>(controls_[CMD_TRACK_BAR_ZOOM_IN]), "B_LOUPE_PLUS", 24,
                 24);
  SetButtonImage(static_cast<QPushButton*>(controls_[CMD_TRACK_BAR_ZOOM_OUT]), "B_LOUPE_MINUS", 24,
                 24);
}

void TrackBar::SetWait(const QString& text) { wait_field_->setText(text); }

void TrackBar::SetTrack(const QString& text) {
  track_field_->setText(text);
  // strchr also matches the closing zero, and toLatin1 gives zero for a character outside Latin-1,
  // so the found character is tested as well. Such a text, or one that is not exactly one
  // character long, gives -1 and no button is checked.
  const char* letter = text.size() == 1 ? std::strchr(TRACK_LETTERS, text[0].toLatin1()) : nullptr;
  current_track_ = letter && *letter ? static_cast<int>(letter - TRACK_LETTERS) : -1;
  ShowCurrentTrack();
}

void TrackBar::ShowCurrentTrack() {
  // setChecked does not emit clicked, so marking the current track sends no command back to the
  // shell.
  for (int t = 0; t < 16; ++t) controls_[TrackButtonId(t)]->setChecked(t == current_track_);
}

void TrackBar::SetMuteBox(int track, bool ticked) {
  if (track >= 0 && track < 16) mute_boxes_[track]->setChecked(ticked);
}

// Gives null for an id the bar does not have, without adding an entry as operator[] would.
QAbstractButton* TrackBar::Control(int id) const { return controls_.value(id, nullptr); }

// The bar stays for the whole run; the system's close command does nothing.
void TrackBar::closeEvent(QCloseEvent* event) { event->ignore(); }
