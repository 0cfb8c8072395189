/*
 * Builds the toolbar in its constructor, a row of buttons above the status line with the
 * indicators and then the hint line, and passes input on. A button press goes to OnCopyBarButton
 * with the id it was registered under; the hide button and closing the window both go through
 * SetCopyBarShown instead. Later texts arrive through the setters, which only show them.
 */
#include "shell/gui/copy_bar.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "edit/copy_bar_buttons.h"
#include "shell/command_routing.h"
#include "shell/copy_bar_commands.h"
#include "shell/copy_bar_text.h"
#include "shell/main_window_ui.h"
#include "view/renderer.h"

namespace {

// Paired by index with the ids of the two track groups, so a label and its id must move together.
const char* const MEASURE_LABELS[] = {"+1", "+2", "+3", "+4", "+8", "+16"};
// The mode indicators are as wide as the widest of their texts.
constexpr int INDICATOR_WIDTH = 52;
constexpr int INDICATOR_PADDING = 12;
const char* const WIDEST_INDICATOR = "Current";

QLabel* MakeLine(QWidget* parent) {
  auto* line = new QLabel(parent);
  line->setFrameShape(QFrame::StyledPanel);
  line->setFrameShadow(QFrame::Sunken);
  line->setMinimumWidth(120);
  // A label without text interaction leaves mouse presses to its parent, so a right click on a
  // line reaches the bar's mousePressEvent.
  line->setTextInteractionFlags(Qt::NoTextInteraction);
  return line;
}

}  // namespace

CopyBar::CopyBar(QWidget* owner) : ToolWindow(owner) {
  setObjectName("copy_bar");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(3);
  layout->addWidget(BuildButtonRow());
  auto* lines = new QHBoxLayout;
  // The lines' texts come and go; the bar keeps its width.
  status_ = MakeLine(this);
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Takes up the status kept in TheToolWindows, so a text set before the bar was made still
  // appears.
  status_->setText(QString::fromStdString(TheToolWindows().copy_bar_status));
  lines->addWidget(status_, 3);
  for (QLabel*& indicator : indicators_) {
    indicator = MakeLine(this);
    // Measured in the label's own font: a text 50 pixels wide gives 62, while one of 35 gives 47
    // and is raised to 52.
    indicator->setFixedWidth(
        std::max(INDICATOR_WIDTH,
                 indicator->fontMetrics().horizontalAdvance(WIDEST_INDICATOR) + INDICATOR_PADDING));
    indicator->setAlignment(Qt::AlignCenter);
    lines->addWidget(indicator, 0);
  }
  layout->addLayout(lines);
  hint_ = MakeLine(this);
  hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  layout->addWidget(hint_);
  KeepLayoutSize();
}

QPushButton* CopyBar::AddButton(int id, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  // A click leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  buttons_[id] = button;
  // The hide button is registered for Button() too, but its click is connected in BuildButtonRow.
  if (id != COPY_BAR_HIDE)
    connect(button, &QPushButton::clicked, this, [id] { OnCopyBarButton(id); });
  return button;
}

QWidget* CopyBar::BuildButtonRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  // `ids` and `labels` run in parallel and must both hold at least `count` entries: in All Tracks,
  // i = 4 joins COPY_BAR_ALL_TRACKS[4] with "+8".
  auto add_group = [&](const char* title, const int* ids, const char* const* labels, int count) {
    auto* group = new QGroupBox(title, row);
    auto* group_layout = new QHBoxLayout(group);
    group_layout->setContentsMargins(4, 2, 4, 2);
    group_layout->setSpacing(1);
    for (int i = 0; i < count; ++i) {
      QPushButton* button = AddButton(ids[i], labels[i], group);
      button->setFixedWidth(28);
      group_layout->addWidget(button);
    }
    layout->addWidget(group);
  };
  const char* const duplicate_labels[] = {"x1", "x2", "x3", "x4"};
  add_group("Current Track", COPY_BAR_CURRENT_TRACK, MEASURE_LABELS, 6);
  add_group("All Tracks", COPY_BAR_ALL_TRACKS, MEASURE_LABELS, 6);
  add_group("Duplicate", COPY_BAR_DUPLICATE, duplicate_labels, 4);
  for (auto [id, text] : {std::pair{COPY_BAR_INSERT, "Insert"},
                          {COPY_BAR_DELETE, "Del"},
                          {COPY_BAR_DELETE_AND_CLOSE, "Delete and Close"}}) {
    QPushButton* button = AddButton(id, text, row);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(text) + 12);
    layout->addWidget(button, 0, Qt::AlignBottom);
  }
  QPushButton* hide_button = AddButton(COPY_BAR_HIDE, "", row);
  hide_button->setFixedSize(12, 12);
  hide_button->setToolTip("Hide the toolbar");
  connect(hide_button, &QPushButton::clicked, this, [] { SetCopyBarShown(0); });
  layout->addWidget(hide_button, 0, Qt::AlignTop);
  return row;
}

void CopyBar::SetStatus(const QString& text) { status_->setText(text); }

void CopyBar::SetHint(const QString& text) { hint_->setText(text); }

void CopyBar::SetIndicators(const QString& current, const QString& grid, const QString& drag) {
  indicators_[0]->setText(current);
  indicators_[1]->setText(grid);
  indicators_[2]->setText(drag);
}

// Closing only hides the toolbar, like its hide button.
void CopyBar::closeEvent(QCloseEvent* event) {
  // An accepted close would let Qt hide the window by itself; ignoring it leaves the hiding to
  // SetCopyBarShown.
  event->ignore();
  SetCopyBarShown(0);
}

// A right click empties the status line and removes the selection.
void CopyBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    ClearCopyBarStatus();
    // The view is drawn again before the note area is repainted, so that the repaint has the new
    // picture to show.
    RenderView();
    TheMainWindow().RepaintNoteArea();
    return;
  }
  ToolWindow::mousePressEvent(event);
}
