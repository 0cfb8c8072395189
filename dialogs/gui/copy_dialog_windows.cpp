// "Copy" and "Bulk Copy".
#include <array>
#include <memory>

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "dialogs/copy_dialogs.h"
#include "dialogs/gui/dialog_control_ids.h"
#include "dialogs/gui/edit_dialog_widgets.h"
#include "dialogs/gui/edit_dialog_windows.h"

namespace {

QLabel* Label(const char* text, QWidget* parent) {
  return new QLabel(QString::fromLatin1(text), parent);
}

// The range, destination and times fields of both dialogs, laid out on the
// rows "From" and "To", with the two track fields of "Copy" at the head of
// each row when `source` and `dest` are given.
class PositionFields {
 public:
  // Lays the fields out by a running column, so the same code serves both dialogs: with track
  // fields the first "Meas" label lands in column 3, without them in column 1. The widgets belong
  // to `parent`; this object only keeps pointers to them.
  PositionFields(QGridLayout* grid, QWidget* parent, QLineEdit* source, QLineEdit* dest) {
    int column = 0;
    grid->addWidget(Label("From", parent), 0, column++);
    if (source) {
      grid->addWidget(Label("Track", parent), 0, column++);
      grid->addWidget(source, 0, column++);
    }
    const int first = column;
    start_measure_ = Add(grid, parent, 0, column, "Meas", ID_COPY_START_MEASURE);
    start_step_ = Add(grid, parent, 0, column, "Beat", ID_COPY_START_STEP);
    grid->addWidget(Label("~", parent), 0, column++);
    end_measure_ = Add(grid, parent, 0, column, "Meas", ID_COPY_END_MEASURE);
    end_step_ = Add(grid, parent, 0, column, "Beat", ID_COPY_END_STEP);
    column = 0;
    grid->addWidget(Label("To", parent), 1, column++);
    if (dest) {
      grid->addWidget(Label("Track", parent), 1, column++);
      grid->addWidget(dest, 1, column++);
    }
    // Back to the column of the first "Meas" in the "From" row, so the destination lines up under
    // the start of the range.
    column = first;
    dest_measure_ = Add(grid, parent, 1, column, "Meas", ID_COPY_DEST_MEASURE);
    dest_step_ = Add(grid, parent, 1, column, "Beat", ID_COPY_DEST_STEP);
    column = first;
    times_ = Add(grid, parent, 2, column, "Times", ID_COPY_TIMES);
  }
  void Fill(const CopyPositionFields& f) {
    SetFieldText(start_measure_, f.start_measure);
    SetFieldText(start_step_, f.start_step);
    SetFieldText(end_measure_, f.end_measure);
    SetFieldText(end_step_, f.end_step);
    SetFieldText(dest_measure_, f.dest_measure);
    SetFieldText(dest_step_, f.dest_step);
    SetFieldText(times_, f.times);
  }
  // The braces fill the struct by position, so this order must follow its declaration; every entry
  // is a text, and a swapped pair would still compile.
  CopyPositionFields Read() const {
    return {FieldText(start_measure_), FieldText(start_step_),   FieldText(end_measure_),
            FieldText(end_step_),      FieldText(dest_measure_), FieldText(dest_step_),
            FieldText(times_)};
  }
  QLineEdit* First() const { return start_measure_; }
  QLineEdit* EndStep() const { return end_step_; }
  QLineEdit* DestMeasure() const { return dest_measure_; }

 private:
  // Places a label and its field side by side and moves the caller's column past both: called with
  // column 3, it uses 3 and 4 and leaves 5.
  static QLineEdit* Add(QGridLayout* grid, QWidget* parent, int row, int& column, const char* label,
                        int id) {
    QLineEdit* field = MakeDigitField(id, FIELD_CHARS, parent);
    grid->addWidget(Label(label, parent), row, column++, Qt::AlignRight);
    grid->addWidget(field, row, column++);
    return field;
  }
  QLineEdit* start_measure_;
  QLineEdit* start_step_;
  QLineEdit* end_measure_;
  QLineEdit* end_step_;
  QLineEdit* dest_measure_;
  QLineEdit* dest_step_;
  QLineEdit* times_;
};

// Adds two track fields to the shared position fields. They are created first because
// PositionFields puts them into the grid at the head of its rows.
class CopyWindow : public FieldDialog {
 public:
  explicit CopyWindow(QWidget* owner) : FieldDialog(owner, "Copy") {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    source_ = MakeTrackField(ID_COPY_SOURCE_TRACK, this);
    dest_ = MakeTrackField(ID_COPY_DEST_TRACK, this);
    position_ = std::make_unique<PositionFields>(grid, this, source_, dest_);
    // Reading order: the whole "From" row, then the "To" row.
    setTabOrder(source_, position_->First());
    // Qt visits fields in creation order by default, which would put dest_ right after source_.
    // These calls move it between the end of the range and the destination measure.
    setTabOrder(position_->EndStep(), dest_);
    setTabOrder(dest_, position_->DestMeasure());
    layout->addLayout(grid);
    AddOkCancel(layout);
    const CopyFields f = PrefillCopy(TheSong());
    SetFieldText(source_, f.source_track);
    SetFieldText(dest_, f.dest_track);
    position_->Fill(f.position);
  }
  QLineEdit* First() const { return source_; }

 protected:
  void Apply() override {
    // The texts go to RunCopy as typed, and its message is shown. No accept() follows, so OK
    // leaves the window open for another copy and Cancel closes it.
    ShowDialogMessage(RunCopy({FieldText(source_), FieldText(dest_), position_->Read()}));
  }

 private:
  QLineEdit* source_;
  QLineEdit* dest_;
  std::unique_ptr<PositionFields> position_;
};

// Takes one range and destination for all the ticked tracks. The check boxes themselves hold the
// track choice: the "All" and "Current" buttons only change the ticks, and OK reads them afresh.
class BulkCopyWindow : public FieldDialog {
 public:
  explicit BulkCopyWindow(QWidget* owner) : FieldDialog(owner, "Bulk Copy") {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    position_ = std::make_unique<PositionFields>(grid, this, nullptr, nullptr);
    layout->addLayout(grid);
    auto* tracks = new QGroupBox(this);
    auto* boxes = new QGridLayout(tracks);
    for (int t = 0; t < TRACK_COUNT; ++t) {
      boxes_[t] = new QCheckBox("Tr " + QString::fromLatin1(TrackLabel(t)), tracks);
      // Box 12 has the id 1026, which "Copy" uses for its source track; the names stay unique in
      // this window because it has no track fields.
      boxes_[t]->setObjectName(QString::number(ID_BULK_COPY_TRACK_BOXES[t]));
      // One row per MELODY_TRACK_COUNT tracks: if that is 8, t = 9 goes to row 1, column 1.
      boxes->addWidget(boxes_[t], t / MELODY_TRACK_COUNT, t % MELODY_TRACK_COUNT);
    }
    layout->addWidget(tracks);
    auto* buttons = new QHBoxLayout;
    QPushButton* all = MakeButton(ID_BULK_COPY_ALL, "All", this);
    QPushButton* current = MakeButton(ID_BULK_COPY_CURRENT, "Current", this);
    buttons->addWidget(all);
    buttons->addWidget(current);
    buttons->addStretch();
    layout->addLayout(buttons);
    AddOkCancel(layout);
    connect(all, &QPushButton::clicked, this, [this] { Edit(CheckAllTracks); });
    connect(current, &QPushButton::clicked, this, [this] {
      Edit([](BulkCopyFields& f) { CheckOnlyTrack(f, TheSong().current_track); });
    });
    const BulkCopyFields f = PrefillBulkCopy(TheSong());
    position_->Fill(f.position);
    Check(f);
  }
  QLineEdit* First() const { return position_->First(); }

 protected:
  void Apply() override { ShowDialogMessage(RunBulkCopy(Read())); }

 private:
  BulkCopyFields Read() const {
    BulkCopyFields f;
    f.position = position_->Read();
    for (int t = 0; t < TRACK_COUNT; ++t) f.tracks[t] = boxes_[t]->isChecked();
    return f;
  }
  void Check(const BulkCopyFields& f) {
    for (int t = 0; t < TRACK_COUNT; ++t) boxes_[t]->setChecked(f.tracks[t]);
  }
  // Runs a change on a copy of the fields and sets the boxes from the result. Only the boxes are
  // written back, so a change to f.position would not show.
  template <typename Change>
  void Edit(Change change) {
    BulkCopyFields f = Read();
    change(f);
    Check(f);
  }

  std::unique_ptr<PositionFields> position_;
  std::array<QCheckBox*, TRACK_COUNT> boxes_{};
};

}  // namespace

// The window can live on the stack because RunFrom returns only once the dialog has closed.
void RunCopyWindow(QWidget* owner) {
  CopyWindow window(owner);
  window.RunFrom(window.First());
}

void RunBulkCopyWindow(QWidget* owner) {
  BulkCopyWindow window(owner);
  window.RunFrom(window.First());
}
