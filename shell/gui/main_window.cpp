#include "shell/gui/main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProxyStyle>
#include <QTimer>
#include <QWidgetAction>

#include "edit/edit_guard.h"
#include "shell/command_routing.h"
#include "shell/command_table.h"
#include "shell/document.h"
#include "shell/gui/view_canvas.h"
#include "shell/lifecycle.h"
#include "view/scrolling.h"
#include "view/view_state.h"

namespace {

constexpr int MIN_WIDTH = 420;
constexpr int MIN_HEIGHT = 480;

// The items that show a preference flag carry its check mark.
bool IsPreferenceItem(int command) {
  const CommandRow* row = FindMenuCommand(command);
  return row != nullptr && row->checks != nullptr;
}

// A label item that cannot be chosen, drawn like ordinary menu text. The menu
// does not track the pointer over a widget item, so the label writes its own
// hint when the pointer enters it.
class MenuLabel : public QLabel {
 public:
  MenuLabel(const char* text, int command, QWidget* parent)
      : QLabel(QString::fromLatin1(text).replace("&", ""), parent), command_(command) {
    setContentsMargins(24, 3, 12, 3);
  }

 protected:
  void enterEvent(QEnterEvent* event) override {
    OnMenuHighlight(command_);
    QLabel::enterEvent(event);
  }

 private:
  int command_;
};

// Greyed items can be highlighted, so that they too show their hints (an empty
// recent-file slot shows its marker).
class MenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, result);
  }
};

QAction* MakeLabel(QMenu* menu, const MenuEntry& entry) {
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(new MenuLabel(entry.text, entry.command, menu));
  action->setText(QString::fromLatin1(entry.text));
  return action;
}

// Scroll bar actions as the classic request codes.
int ScrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SCROLL_LINE_BACK;
    case QAbstractSlider::SliderSingleStepAdd: return SCROLL_LINE_FORWARD;
    case QAbstractSlider::SliderPageStepSub: return SCROLL_PAGE_BACK;
    case QAbstractSlider::SliderPageStepAdd: return SCROLL_PAGE_FORWARD;
    case QAbstractSlider::SliderMove:
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum: return SCROLL_THUMB_TRACK;
    default: return SCROLL_END;
  }
}

}  // namespace

MainWindow::MainWindow() {
  setObjectName("main_window");
  setWindowTitle("Kantiva 3");
  setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
  setAcceptDrops(true);
  BuildMenuBar();
  auto* central = new QWidget(this);
  auto* grid = new QGridLayout(central);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  canvas_ = new ViewCanvas(central);
  horizontal_ = new QScrollBar(Qt::Horizontal, central);
  vertical_ = new QScrollBar(Qt::Vertical, central);
  for (QScrollBar* bar : {horizontal_, vertical_}) bar->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(canvas_, 0, 0);
  grid->addWidget(vertical_, 0, 1);
  grid->addWidget(horizontal_, 1, 0);
  bar_strip_ = new QWidget(central);
  bar_strip_->setObjectName("bar_strip");
  bar_strip_->setFixedHeight(0);
  grid->addWidget(bar_strip_, 2, 0, 1, 2);
  setCentralWidget(central);
  connect(horizontal_, &QScrollBar::actionTriggered, this,
          [this](int action) { OnScrollAction(true, action); });
  connect(vertical_, &QScrollBar::actionTriggered, this,
          [this](int action) { OnScrollAction(false, action); });
  connect(horizontal_, &QScrollBar::sliderReleased, this,
          [this] { ScrollHorizontal(SCROLL_THUMB_POSITION, horizontal_->sliderPosition()); });
  connect(vertical_, &QScrollBar::sliderReleased, this,
          [this] { ScrollVertical(SCROLL_THUMB_POSITION, vertical_->sliderPosition()); });
  canvas_->setFocus();
}

void MainWindow::BuildMenuBar() {
  QMenuBar* bar = menuBar();
  // Made after the bar, so the window deletes the menus before their style.
  menu_style_ = new MenuStyle;
  menu_style_->setParent(this);
  for (const MenuEntry& entry : MainMenuBar()) {
    if (entry.kind == MenuEntryKind::Popup) {
      QMenu* menu = bar->addMenu(QString::fromLatin1(entry.text));
      menu->setStyle(menu_style_);
      AddEntries(menu, entry.items);
      // Opening a menu and closing it leave no hint behind.
      connect(menu, &QMenu::aboutToShow, this, [] { OnMenuHighlight(0); });
      connect(menu, &QMenu::aboutToHide, this, [] { OnMenuHighlight(0); });
      top_menus_.push_back(menu->menuAction());
    } else {
      QAction* action = bar->addAction(QString::fromLatin1(entry.text));
      action->setEnabled(!entry.greyed);
      actions_.insert(entry.command, action);
      top_menus_.push_back(action);
    }
  }
}

void MainWindow::AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries) {
    switch (entry.kind) {
      case MenuEntryKind::Separator: menu->addSeparator(); break;
      case MenuEntryKind::Popup: {
        QMenu* popup = menu->addMenu(QString::fromLatin1(entry.text));
        popup->setStyle(menu_style_);
        AddEntries(popup, entry.items);
        connect(popup->menuAction(), &QAction::hovered, this, [] { OnMenuHighlight(0); });
        break;
      }
      case MenuEntryKind::Item: AddItem(menu, entry); break;
    }
  }
}

QAction* MainWindow::AddItem(QMenu* menu, const MenuEntry& entry) {
  const int command = entry.command;
  QAction* action =
      entry.inactive ? MakeLabel(menu, entry) : new QAction(QString::fromLatin1(entry.text), menu);
  menu->addAction(action);
  actions_.insert(command, action);
  connect(action, &QAction::hovered, this, [command] { OnMenuHighlight(command); });
  if (entry.inactive) return action;
  action->setCheckable(IsPreferenceItem(command));
  action->setEnabled(!entry.greyed);
  connect(action, &QAction::triggered, this, [command] { OnCommand(command); });
  return action;
}

QAction* MainWindow::TopMenu(int position) const {
  if (position < 0 || position >= static_cast<int>(top_menus_.size())) return nullptr;
  return top_menus_[position];
}

void MainWindow::SetMenuItemText(int command, const QString& text) {
  for (QAction* action : actions_.values(command)) action->setText(text);
}

void MainWindow::EnableMenuItem(int command, bool enabled) {
  for (QAction* action : actions_.values(command)) action->setEnabled(enabled);
}

void MainWindow::CheckMenuItem(int command, bool checked) {
  for (QAction* action : actions_.values(command)) action->setChecked(checked);
}

void MainWindow::ShowScrollBar(bool horizontal, const ScrollBarState& state) {
  QScrollBar* bar = horizontal ? horizontal_ : vertical_;
  QSignalBlocker quiet(bar);
  // A classic bar's thumb reaches max - page + 1 at most.
  bar->setRange(state.min, std::max(state.min, state.max - state.page + 1));
  bar->setPageStep(state.page);
  bar->setSingleStep(1);
  bar->setValue(state.pos);
}

void MainWindow::OnScrollAction(bool horizontal, int action) {
  QScrollBar* bar = horizontal ? horizontal_ : vertical_;
  int code = ScrollCodeOf(action);
  int thumb = bar->sliderPosition();
  if (horizontal)
    ScrollHorizontal(code, thumb);
  else
    ScrollVertical(code, thumb);
  // The view decides where the bar stands, not the bar's own step.
  const ViewScroll& scroll = TheView().view_scroll;
  bar->setSliderPosition(horizontal ? scroll.scroll_x : scroll.scroll_y);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  QuitSequence();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (accepting_drops_ && SongEditsAllowed() && event->mimeData()->hasUrls())
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (!accepting_drops_ || !SongEditsAllowed()) return;
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty()) return;
  event->acceptProposedAction();
  // Something that is no local file cannot be opened: the user is told so.
  const QString path = urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
  // The drop ends first, so a question about unsaved changes does not keep
  // the program the file came from waiting.
  QTimer::singleShot(0, this, [path] {
    EditGuard replace(UndoStep::None);
    if (!replace.Refused()) DropFileCommand(QFile::encodeName(path).toStdString());
  });
}
