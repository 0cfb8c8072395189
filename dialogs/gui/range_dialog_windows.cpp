// "Delete", "Edit Pan", "Transpose", "Edit Volume" and "Swap Tracks".
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "dialogs/gui/dialog_control_ids.h"
#include "dialogs/gui/edit_dialog_widgets.h"
#include "dialogs/gui/edit_dialog_windows.h"

namespace {

QLabel* Label(const char* text, QWidget* parent) {
  return new QLabel(QString::fromLatin1(text), parent);
}

// A label and its field on one row of `grid`.
template <typename Field>
Field* Row(QGridLayout* grid, int row, QLabel* label, Field* field) {
  // The field comes back with its own type, so a caller can create it, place it and store it in a
  // member in one expression.
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1);
  return field;
}

// The pattern of the three windows here: the constructor builds the controls and then prefills
// them from the song, and Apply reads the texts back, runs the operation and shows the message it
// returns. Apply doesn't touch the fields, so pressing OK again runs the operation with what they
// then hold.
class DeleteWindow : public FieldDialog {
 public:
  explicit DeleteWindow(QWidget* owner) : FieldDialog(owner, "Delete") {
    // Giving the layout `this` as parent installs it on the dialog. The inner grid has no parent
    // and gets one through addLayout.
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    track_ = Row(grid, 0, Label("Track", this), MakeTrackField(ID_DELETE_TRACK, this));
    from_ = Row(grid, 1, Label("From", this), MakeDigitField(ID_DELETE_FROM, FIELD_CHARS, this));
    to_ = Row(grid, 2, Label("To", this), MakeDigitField(ID_DELETE_TO, FIELD_CHARS, this));
    layout->addLayout(grid);
    // The button row goes below the grid because it is added after it.
    AddOkCancel(layout);
    const DeleteFields f = PrefillDelete(TheSong());
    SetFieldText(track_, f.track);
    SetFieldText(from_, f.from_measure);
    SetFieldText(to_, f.to_measure);
  }
  // RunWindow calls this on the concrete window type, so each window used with it needs its own
  // First(), though the base class declares none.
  QLineEdit* First() const { return track_; }

 protected:
  void Apply() override {
    // The texts are passed by position: track, from, to.
    ShowDialogMessage(RunDelete({FieldText(track_), FieldText(from_), FieldText(to_)}));
  }

 private:
  QLineEdit* track_;
  QLineEdit* from_;
  QLineEdit* to_;
};

const char* CaptionOf(ShiftKind kind) {
  switch (kind) {
    case ShiftKind::Pan: return "Edit Pan";
    case ShiftKind::Transpose: return "Transpose";
    // Leaves the switch for the return below, which also gives a caption for a value outside the
    // cases.
    case ShiftKind::Volume: break;
  }
  return "Edit Volume";
}

// One window for pan, transpose and volume. The kind picks the caption and one label, and Apply
// passes it on to RunShift; the fields and their control numbers are the same for all three.
class ShiftWindow : public FieldDialog {
 public:
  // The caption is taken from the parameter, since the base class is built before kind_ is set.
  ShiftWindow(QWidget* owner, ShiftKind kind) : FieldDialog(owner, CaptionOf(kind)), kind_(kind) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    track_ = Row(grid, 0, Label("Track", this), MakeTrackField(ID_SHIFT_TRACK, this));
    QLabel* from_label = Label(kind == ShiftKind::Volume ? "Meas" : "From", this);
    from_label->setObjectName(QString::number(ID_SHIFT_FROM_LABEL));
    from_ = Row(grid, 1, from_label, MakeDigitField(ID_SHIFT_FROM, FIELD_CHARS, this));
    to_ = Row(grid, 2, Label("To", this), MakeDigitField(ID_SHIFT_TO, FIELD_CHARS, this));
    value_ = Row(grid, 3, Label("Value", this), MakeDigitField(ID_SHIFT_VALUE, FIELD_CHARS, this));
    auto* direction = new QGroupBox("Direction", this);
    auto* buttons = new QVBoxLayout(direction);
    // Radio buttons with the same parent exclude each other. The constructor checks one of them at
    // its end, so exactly one is on and Apply has to read only down_.
    up_ = new QRadioButton("Up", direction);
    down_ = new QRadioButton("Dn", direction);
    up_->setObjectName(QString::number(ID_SHIFT_UP));
    down_->setObjectName(QString::number(ID_SHIFT_DOWN));
    buttons->addWidget(up_);
    buttons->addWidget(down_);
    // A third column beside the four field rows, spanning rows 0 to 3.
    grid->addWidget(direction, 0, 2, 4, 1);
    layout->addLayout(grid);
    AddOkCancel(layout);
    const ShiftFields f = PrefillShift(TheSong());
    SetFieldText(track_, f.track);
    SetFieldText(from_, f.from_measure);
    SetFieldText(to_, f.to_measure);
    SetFieldText(value_, f.value);
    (f.down ? down_ : up_)->setChecked(true);
  }
  QLineEdit* First() const { return track_; }

 protected:
  void Apply() override {
    // By position again, with the direction last: true means down.
    ShowDialogMessage(RunShift(kind_, {FieldText(track_), FieldText(from_), FieldText(to_),
                                       FieldText(value_), down_->isChecked()}));
  }

 private:
  ShiftKind kind_;
  QLineEdit* track_;
  QLineEdit* from_;
  QLineEdit* to_;
  QLineEdit* value_;
  QRadioButton* up_;
  QRadioButton* down_;
};

class SwapWindow : public FieldDialog {
 public:
  explicit SwapWindow(QWidget* owner) : FieldDialog(owner, "Swap Tracks") {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    // Both fields are made before the row is laid out; Tab follows the order of creation, first to
    // second.
    first_ = MakeTrackField(ID_SWAP_FIRST_TRACK, this);
    second_ = MakeTrackField(ID_SWAP_SECOND_TRACK, this);
    row->addWidget(Label("Track", this));
    row->addWidget(first_);
    row->addWidget(Label("<->", this));
    row->addWidget(Label("Track", this));
    row->addWidget(second_);
    layout->addLayout(row);
    AddOkCancel(layout);
    const SwapFields f = PrefillSwap(TheSong());
    SetFieldText(first_, f.first_track);
    SetFieldText(second_, f.second_track);
  }
  QLineEdit* First() const { return first_; }

 protected:
  void Apply() override { ShowDialogMessage(RunSwap({FieldText(first_), FieldText(second_)})); }

 private:
  QLineEdit* first_;
  QLineEdit* second_;
};

// `args` carries what a window needs besides its owner: the kind for ShiftWindow, nothing for the
// other two.
template <typename Window, typename... Args>
void RunWindow(QWidget* owner, Args... args) {
  // The window lives on the stack for one run, so nothing typed survives it, and the next call
  // prefills from the song as it then is.
  Window window(owner, args...);
  window.RunFrom(window.First());
}

}  // namespace

void RunDeleteWindow(QWidget* owner) { RunWindow<DeleteWindow>(owner); }
void RunShiftWindow(QWidget* owner, ShiftKind kind) { RunWindow<ShiftWindow>(owner, kind); }
void RunSwapWindow(QWidget* owner) { RunWindow<SwapWindow>(owner); }

// Pan, transpose and volume share RunShiftWindow and differ only in the ShiftKind. There is no
// default case, so a value without a case opens nothing, and a new dialog needs its own line here.
void RunEditDialogWindow(QWidget* owner, EditDialog dialog) {
  switch (dialog) {
    case EditDialog::Copy: RunCopyWindow(owner); break;
    case EditDialog::BulkCopy: RunBulkCopyWindow(owner); break;
    case EditDialog::Delete: RunDeleteWindow(owner); break;
    case EditDialog::EditPan: RunShiftWindow(owner, ShiftKind::Pan); break;
    case EditDialog::Transpose: RunShiftWindow(owner, ShiftKind::Transpose); break;
    case EditDialog::EditVolume: RunShiftWindow(owner, ShiftKind::Volume); break;
    case EditDialog::SwapTracks: RunSwapWindow(owner); break;
  }
}
