/*
 * Formats the markdown manual into a text document and builds the contents tree from that
 * document's heading blocks. Each tree item stores its heading's character position, and a click
 * or activation hands it to ShowHeading, which scrolls the text there. The positions fit only the
 * document they were read from, so setMarkdown has to run before FillContents.
 */
#include "dialogs/gui/help_window.h"

#include <utility>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/help_and_about.h"

namespace {

constexpr int MIN_WIDTH = 648;
constexpr int MIN_HEIGHT = 329;
constexpr int START_WIDTH = 960;
constexpr int START_HEIGHT = 600;
constexpr int CONTENTS_WIDTH = 280;
constexpr int TEXT_WIDTH = START_WIDTH - CONTENTS_WIDTH;
// Where a contents item keeps the position of its heading in the manual.
constexpr int POSITION_ROLE = Qt::UserRole;

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner) {
  setObjectName("help_window");
  setWindowTitle("Help");
  setModal(false);
  setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
  resize(START_WIDTH, START_HEIGHT);
  // Otherwise show() would activate the window and the keyboard focus would move to it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 6);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  contents_ = new QTreeWidget(splitter);
  contents_->setObjectName("contents");
  contents_->setHeaderHidden(true);
  text_ = new QTextBrowser(splitter);
  text_->setObjectName("manual");
  // A clicked link doesn't load another document, which would make the stored positions
  // meaningless.
  text_->setOpenLinks(false);
  text_->setMarkdown(QString::fromUtf8(ManualText()));
  text_->moveCursor(QTextCursor::Start);
  splitter->addWidget(contents_);
  splitter->addWidget(text_);
  // Extra width goes to the text; the contents list keeps its own when the window grows.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({CONTENTS_WIDTH, TEXT_WIDTH});
  layout->addWidget(splitter);
  FillContents();
  auto* close = new QPushButton("CLOSE", this);
  close->setObjectName("close");
  close->setAutoDefault(false);
  layout->addWidget(close, 0, Qt::AlignRight);
  // Close, Esc and the close box only hide the window (QDialog's reject).
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto show_item = [this](QTreeWidgetItem* item) {
    if (item) ShowHeading(item->data(0, POSITION_ROLE).toInt());
  };
  // Where the desktop activates items on a single click both signals arrive. That does no harm,
  // since showing the same heading twice ends in the same place.
  connect(contents_, &QTreeWidget::itemClicked, this, show_item);
  connect(contents_, &QTreeWidget::itemActivated, this, show_item);
}

// The headings as the formatted manual has them, each under the nearest
// heading of a higher level before it.
void HelpWindow::FillContents() {
  // The chain of headings around the current block, with levels strictly rising. For levels 1, 2,
  // 3, 2 the last heading pops the 3 and the first 2 and goes under the 1.
  std::vector<std::pair<int, QTreeWidgetItem*>> open;  // level, item
  for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
    int level = block.blockFormat().headingLevel();
    // Ordinary paragraphs have level 0.
    if (level <= 0) continue;
    while (!open.empty() && open.back().first >= level) open.pop_back();
    auto* item =
        open.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(open.back().second);
    item->setText(0, block.text());
    item->setData(0, POSITION_ROLE, block.position());
    open.emplace_back(level, item);
  }
  contents_->expandAll();
}

void HelpWindow::ShowHeading(int position) {
  QTextBlock block = text_->document()->findBlock(position);
  QTextCursor cursor(block);
  // Moving the cursor scrolls just far enough to make it visible, so the scroll bar is set
  // afterwards to bring the heading to the top. The bar stops at its maximum, so a heading on the
  // last page stays lower down.
  text_->setTextCursor(cursor);
  QRectF place = text_->document()->documentLayout()->blockBoundingRect(block);
  text_->verticalScrollBar()->setValue(static_cast<int>(place.top()));
}

void HelpWindow::ShowBeside() {
  show();
  raise();
}
