#include "dialogs/gui/help_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/help_and_about.h"

namespace {

constexpr int MIN_WIDTH = 648;
constexpr int MIN_HEIGHT = 329;

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner) {
  setObjectName("help_window");
  setWindowTitle("Help");
  setModal(false);
  setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
  resize(720, 560);
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 6);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("manual");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The manual's tables line up in columns, so it is shown in a fixed-pitch font as written.
  text_->setPlainText(QString::fromUtf8(ManualText()));
  text_->moveCursor(QTextCursor::Start);
  layout->addWidget(text_);
  auto* close = new QPushButton("CLOSE", this);
  close->setObjectName("close");
  close->setAutoDefault(false);
  layout->addWidget(close, 0, Qt::AlignRight);
  // Close, Esc and the close box only hide the window (QDialog's reject).
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void HelpWindow::ShowBeside() {
  show();
  raise();
}
