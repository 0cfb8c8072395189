/*
 * Builds the about window: a clickable icon, version, date and credit lines centred in a column,
 * and an OK button that closes it. The texts come from functions elsewhere, so only layout and
 * clicks are handled here. Each widget gets the dialog as parent, which then deletes it.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/gui/small_dialogs.h"
#include "dialogs/help_and_about.h"

namespace {

// The program's icon; a click says hello again.
class CatIcon : public QLabel {
 public:
  explicit CatIcon(QWidget* parent) : QLabel(parent) {
    setObjectName("about_icon");
    // The installed icon; a build that is not installed has only a stand-in.
    QIcon icon = QApplication::windowIcon();
    // A null icon would give an empty pixmap and leave nothing visible to click.
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    setPixmap(icon.pixmap(48, 48));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // Only the left button plays the sound, and the press is not passed on to QLabel.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) PlayAboutSound();
  }
};

QLabel* Centred(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* owner) : QDialog(owner) {
  setObjectName("about_box");
  setWindowTitle(ABOUT_CAPTION);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CatIcon(this));
  QLabel* version = Centred(QString::fromStdString(AboutVersionText()), this);
  version->setObjectName("version");
  layout->addWidget(version);
  QLabel* date = Centred(QString::fromStdString(AboutDateText()), this);
  date->setObjectName("date");
  layout->addWidget(date);
  layout->addSpacing(8);
  for (const std::string& line : AboutCreditLines()) {
    QLabel* credit = Centred(QString::fromStdString(line), this);
    // Every credit line shares this name, so a lookup by name has to ask for all of them.
    credit->setObjectName("credit");
    layout->addWidget(credit);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}
