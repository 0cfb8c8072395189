/*
 * Turns input on the controls into calls on an InstrumentsDialog, then copies its state back
 * through ShowDialog, ShowChoice and ApplyLayout. The frequency texts and "Pi" boxes are read back
 * only in accept(). List signals are blocked while choices are shown, so showing one isn't taken
 * for the user making one. The columns are measured first, because the lists, the chart and the
 * window's width are placed by their pitch.
 */
#include "dialogs/gui/instruments_window.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include "dialogs/config_fields.h"
#include "dialogs/gui/config_fields.h"
#include "dialogs/gui/waveform_chart_widget.h"
#include "dialogs/waveform_chart.h"

namespace {

// The window's layout in px: eight columns of a melody list above a drum
// list, the chart of the waveforms to their right. The columns are as wide as
// the font needs for the longest entry (at least the classic 77 px).
constexpr int MIN_COLUMN_PITCH = 77;
constexpr int COLUMN_GAP = 2;
constexpr int FIELD_ROW_TOP = 8;
constexpr int FIELD_HEIGHT = 22;
constexpr int MELODY_LABEL_TOP = 36;
constexpr int LABEL_HEIGHT = 18;
constexpr int MELODY_LIST_TOP = 54;
constexpr int DRUM_LABEL_TOP = 588;
constexpr int CHART_TOP = 73;
constexpr int MARGIN = 8;
constexpr int BUTTON_HEIGHT = 24;
// 588 + 18 + 8 = 614 px.
constexpr int WINDOW_HEIGHT = DRUM_LABEL_TOP + LABEL_HEIGHT + MARGIN;

// Melody tracks come first and drum tracks follow, so a track's column is its index modulo
// MELODY_TRACK_COUNT: with eight columns, track 10 is the drum list in column 2.
bool IsMelody(int track) { return track < MELODY_TRACK_COUNT; }

QString Text(const std::string& text) {
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

}  // namespace

InstrumentsWindow::InstrumentsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Instruments");
  MeasureColumns();
  setFixedSize(WindowWidth(), WINDOW_HEIGHT);
  BuildTrackColumns();
  BuildRightColumn();
  // Fills controls from both build steps, so it has to follow them.
  ShowDialog(true);
  lists_[0]->setFocus();
}

void InstrumentsWindow::MeasureColumns() {
  // Never shown; it only lends a list's font, frame and scroll bar sizes before the real lists
  // exist.
  QListWidget probe;
  int widest = 0;
  // One list of each kind is measured, the first melody and the first drum track. The other lists
  // get the same width.
  for (int t : {0, MELODY_TRACK_COUNT})
    for (const std::string& entry : dialog_.ListEntries(t))
      widest = std::max(widest, probe.fontMetrics().horizontalAdvance(Text(entry)));
  const int scroll_bar = probe.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &probe);
  // With a widest entry of 60, a scroll bar of 14 and a frame of 1 this is 60 + 14 + 2 + 10 = 86,
  // and the pitch becomes 88. With a widest entry of 40 it is 66, the pitch stays at 77 and the
  // list is widened to 75 to fill its column.
  list_width_ = widest + scroll_bar + 2 * probe.frameWidth() + 10;
  column_pitch_ = std::max(MIN_COLUMN_PITCH, list_width_ + COLUMN_GAP);
  list_width_ = column_pitch_ - COLUMN_GAP;
}

int InstrumentsWindow::ColumnLeft(int column) const {
  // Columns 4 and up move 9 px right, which parts the two halves: at a pitch of 77 column 3 starts
  // at 238 and column 4 at 324.
  return 7 + column_pitch_ * column + (column >= 4 ? 9 : 0);
}

// Uses the column just past the last one. With eight columns of 77 px that is 7 + 616 + 9 + 6 =
// 638.
int InstrumentsWindow::ChartLeft() const { return ColumnLeft(MELODY_TRACK_COUNT) + 6; }
int InstrumentsWindow::WindowWidth() const { return ChartLeft() + CHART_WIDTH + MARGIN; }

void InstrumentsWindow::BuildTrackColumns() {
  for (int t = 0; t < TRACK_COUNT; ++t) {
    const int column = t % MELODY_TRACK_COUNT;
    auto* list = new QListWidget(this);
    list->setUniformItemSizes(true);
    list->setAccessibleName(QString("Track %1").arg(t + 1));
    // The filter sees focus changes and arrow keys before the list does.
    list->installEventFilter(this);
    connect(list, &QListWidget::currentRowChanged, this,
            [this, t](int row) { OnListRowChanged(t, row); });
    lists_[t] = list;
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(ColumnLeft(column), IsMelody(t) ? MELODY_LABEL_TOP : DRUM_LABEL_TOP,
                       list_width_, LABEL_HEIGHT);
    labels_[t] = label;
  }
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    freq_[t] = MakeConfigField(this, int(CONFIG_FIELD_CHARS));
    // The field takes 52 px and the box runs from 56 to 76, so the pair just fits the smallest
    // pitch of 77.
    freq_[t]->setGeometry(ColumnLeft(t), FIELD_ROW_TOP, 52, FIELD_HEIGHT);
    freq_[t]->setToolTip("Frequency (1000 = no adjustment)");
    pipi_[t] = new QCheckBox(this);
    pipi_[t]->setGeometry(ColumnLeft(t) + 56, FIELD_ROW_TOP, 20, FIELD_HEIGHT);
    pipi_[t]->setToolTip("Pi");
  }
}

void InstrumentsWindow::BuildRightColumn() {
  const int chart_left = ChartLeft();
  const int window_width = WindowWidth();
  auto* fields_note = new QLabel("<- freq && pipi", this);
  fields_note->setTextFormat(Qt::PlainText);
  fields_note->setGeometry(chart_left, FIELD_ROW_TOP, 200, FIELD_HEIGHT);
  key_bar_ = new QSlider(Qt::Horizontal, this);
  key_bar_->setRange(0, PREVIEW_KEY_LAST);
  key_bar_->setTickInterval(12);
  key_bar_->setTickPosition(QSlider::TicksBelow);
  key_bar_->setAccessibleName("Preview key");
  key_bar_->setGeometry(chart_left, MELODY_LABEL_TOP - 4, 300, 32);
  // The handler uses key_name_, which is made further down. That works because the range is set
  // before this connection and nothing moves the bar until the label exists.
  connect(key_bar_, &QSlider::valueChanged, this, [this](int key) {
    dialog_.MovePreviewKey(key);
    key_name_->setText(Text(dialog_.key_name));
  });
  key_name_ = new QLabel(this);
  key_name_->setGeometry(chart_left + 308, MELODY_LABEL_TOP, 56, LABEL_HEIGHT);
  chart_ = new WaveformChartWidget(this);
  chart_->move(chart_left, CHART_TOP);
  connect(chart_, &WaveformChartWidget::Pressed, this, [this](int wave) {
    // A press that the dialog turns down changes nothing on screen. Otherwise only the chosen
    // track's list has to follow, and ShowChoice does that without calling OnListRowChanged.
    if (!dialog_.PressChart(wave)) return;
    ShowChoice(dialog_.ChosenTrack());
    ShowDialog(false);
  });
  connect(chart_, &WaveformChartWidget::Released, this, [this] { dialog_.ReleaseButton(); });

  const int buttons_top = CHART_TOP + CHART_HEIGHT + MARGIN;
  reset_ = new QPushButton("reset", this);
  reset_->setGeometry(chart_left, buttons_top, 80, BUTTON_HEIGHT);
  connect(reset_, &QPushButton::clicked, this, [this] {
    dialog_.Reset();
    ShowDialog(true);
  });
  height_ = new QPushButton("Change &ListBox Height", this);
  height_->setGeometry(chart_left + 88, buttons_top, 190, BUTTON_HEIGHT);
  connect(height_, &QPushButton::clicked, this, [this] {
    dialog_.CycleListLayout();
    ApplyLayout();
  });
  save_ = new QPushButton("Save", this);
  cancel_ = new QPushButton("Cancel", this);
  const int bottom_top = WINDOW_HEIGHT - MARGIN - BUTTON_HEIGHT;
  // Counted from the right edge: 8 px margin, Cancel 84, gap 8, Save 84, so Save starts 184 px
  // from the edge.
  save_->setGeometry(window_width - MARGIN - 2 * 84 - 8, bottom_top, 84, BUTTON_HEIGHT);
  cancel_->setGeometry(window_width - MARGIN - 84, bottom_top, 84, BUTTON_HEIGHT);
  // A focused auto-default button would take Enter away from Save.
  for (QPushButton* button : {reset_, height_, cancel_}) button->setAutoDefault(false);
  save_->setDefault(true);
  connect(save_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void InstrumentsWindow::OnListRowChanged(int track, int row) {
  // Qt reports row -1 when a list loses its current row, and that is no choice to pass on.
  if (row < 0) return;
  if (IsMelody(track)) {
    dialog_.SelectMelody(track, row);
  } else {
    dialog_.SelectDrum(track, row);
  }
  ShowDialog(false);
}

void InstrumentsWindow::ShowChoice(int track) {
  QListWidget* list = lists_[track];
  const QSignalBlocker quiet(list);
  const int choice = dialog_.ListChoice(track);
  list->setCurrentRow(choice);
  // A negative choice means none, so no row may stay highlighted.
  if (choice < 0) list->clearSelection();
  // item() gives null for a row outside the list, and then the scroll position is left alone.
  if (QListWidgetItem* top = list->item(dialog_.ListTop(track)))
    list->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

void InstrumentsWindow::ShowDialog(bool refill) {
  if (refill) {
    for (int t = 0; t < TRACK_COUNT; ++t) {
      // Clearing and refilling move the current row, which would otherwise reach the dialog as a
      // selection.
      const QSignalBlocker quiet(lists_[t]);
      lists_[t]->clear();
      for (const std::string& entry : dialog_.ListEntries(t)) lists_[t]->addItem(Text(entry));
    }
    for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
      // Overwrites whatever was typed since the last refill, as the fields aren't stored before
      // accept().
      freq_[t]->setText(Text(dialog_.freq[t]));
      pipi_[t]->setChecked(dialog_.pipi[t]);
    }
    // With the signal blocked the slider's handler doesn't run, so MovePreviewKey isn't called and
    // the key's name is set below.
    const QSignalBlocker quiet(key_bar_);
    key_bar_->setValue(TheDialogMemory().preview_key);
    // Has to come before ShowChoice: it resizes the lists and scrolls to their current items, and
    // ShowChoice then puts the wanted row at the top of the final height.
    ApplyLayout();
    for (int t = 0; t < TRACK_COUNT; ++t) ShowChoice(t);
  }
  for (int t = 0; t < TRACK_COUNT; ++t) labels_[t]->setText(Text(dialog_.TrackLabel(t)));
  key_name_->setText(Text(dialog_.key_name));
  chart_->SetChoice(dialog_.ChartChoice());
}

void InstrumentsWindow::ApplyLayout() {
  const ListLayout layout = InstrumentListLayout(TheDialogMemory().inst_height_mode);
  for (int t = 0; t < TRACK_COUNT; ++t) {
    const int left = ColumnLeft(t % MELODY_TRACK_COUNT);
    if (IsMelody(t)) {
      lists_[t]->setGeometry(left, MELODY_LIST_TOP, list_width_, layout.melody_height);
    } else {
      // For drum lists the layout gives the top as well as the height; melody lists keep a fixed
      // top.
      lists_[t]->setGeometry(left, layout.drum_top, list_width_, layout.drum_height);
    }
    // A list shrunk around its choice keeps the choice in sight.
    if (QListWidgetItem* current = lists_[t]->currentItem()) lists_[t]->scrollToItem(current);
  }
}

bool InstrumentsWindow::eventFilter(QObject* watched, QEvent* event) {
  int track = -1;
  for (int t = 0; t < TRACK_COUNT; ++t)
    if (watched == lists_[t]) track = t;
  if (track < 0) return QDialog::eventFilter(watched, event);
  // Focus coming back to the track that is already chosen, as when the window is activated again,
  // is ignored.
  if (event->type() == QEvent::FocusIn && track != dialog_.ChosenTrack()) {
    dialog_.FocusList(track);
    ShowDialog(false);
  }
  if (event->type() == QEvent::KeyPress) {
    // Left and Right step to the neighbouring track's list of the same kind.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int column = track % MELODY_TRACK_COUNT;
    const int step = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    if (step != 0) {
      const int next = column + step;
      // With eight columns, Right on track 9 gives column 1, next 2, and 9 - 1 + 2 = track 10. The
      // new list's FocusIn comes back through this filter and makes it the chosen track.
      if (next >= 0 && next < MELODY_TRACK_COUNT) lists_[track - column + next]->setFocus();
      // The key is used up even at the first and last column, so the list doesn't scroll sideways
      // with it.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void InstrumentsWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // QLabel passes its mouse presses on to the window, which is how clicks on the track labels
  // arrive. The key name's label lies at the same height as the melody labels, and the x test
  // keeps it from counting as one of them.
  if (event->button() != Qt::LeftButton || at.x() >= ChartLeft()) return;
  auto in_row = [&](int top) { return at.y() >= top && at.y() < top + LABEL_HEIGHT; };
  if (in_row(MELODY_LABEL_TOP))
    dialog_.ToggleLongLists(1);
  else if (in_row(DRUM_LABEL_TOP))
    dialog_.ToggleLongLists(2);
  else
    return;
  ApplyLayout();
}

void InstrumentsWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dialog_.ReleaseButton();
}

void InstrumentsWindow::accept() {
  // The controls' values have to be in the dialog before Save() runs.
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    dialog_.freq[t] = freq_[t]->text().toLatin1().toStdString();
    dialog_.pipi[t] = pipi_[t]->isChecked();
  }
  dialog_.Save();
  QDialog::accept();
}

void InstrumentsWindow::reject() {
  dialog_.Cancel();
  QDialog::reject();
}
