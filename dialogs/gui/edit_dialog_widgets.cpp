/*
 * Builds the fields and buttons of the edit dialogs, and the base class that runs them. A dialog
 * derives from FieldDialog, makes its fields here, calls AddOkCancel while building its layout and
 * is then opened with RunFrom. OK calls the dialog's own Apply, which decides whether to close;
 * Cancel rejects. Text passes between the fields and the program as Latin-1.
 */
#include "dialogs/gui/edit_dialog_widgets.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "dialogs/edit_dialog_fields.h"
#include "dialogs/gui/dialog_control_ids.h"

namespace {

void Name(QWidget* widget, int id) { widget->setObjectName(QString::number(id)); }

// Measured with 'W', a wide letter, so that ordinary text fits: if it is 10 pixels wide, 3
// characters give 42.
int WidthOf(const QLineEdit* field, int characters) {
  return field->fontMetrics().horizontalAdvance(QString(characters, 'W')) + 12;
}

// Posted, because the field selects or clears on its own while it takes the
// focus.
class SelectOnFocus : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      auto* field = static_cast<QLineEdit*>(watched);
      // The field is the timer's context, so the call is dropped if the field is destroyed first.
      QTimer::singleShot(0, field, [field] { field->selectAll(); });
    }
    return false;
  }
};

}  // namespace

// `shown` sets only the width; a longer text, up to `max_length`, scrolls. The validator also
// accepts an empty field, so whoever reads the text must expect one.
QLineEdit* MakeDigitField(int id, int max_length, QWidget* parent, int shown) {
  auto* field = new QLineEdit(parent);
  Name(field, id);
  field->setMaxLength(max_length);
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
  field->setAlignment(Qt::AlignRight);
  field->setFixedWidth(WidthOf(field, shown));
  return field;
}

QLineEdit* MakeTrackField(int id, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  Name(field, id);
  field->setMaxLength(FIELD_CHARS);
  field->setFixedWidth(WidthOf(field, FIELD_CHARS));
  return field;
}

std::string FieldText(const QLineEdit* field) { return field->text().toLatin1().toStdString(); }

void SetFieldText(QLineEdit* field, const std::string& text) {
  field->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

QPushButton* MakeButton(int id, const char* text, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  Name(button, id);
  // Otherwise the button would become the default while it has the focus, and Enter would press it
  // instead of OK.
  button->setAutoDefault(false);
  return button;
}

void SelectTextOnFocus(QLineEdit* field) { field->installEventFilter(new SelectOnFocus(field)); }

FieldDialog::FieldDialog(QWidget* owner, const char* caption) : QDialog(owner) {
  setWindowTitle(QString::fromLatin1(caption));
  setModal(true);
}

void FieldDialog::AddOkCancel(QBoxLayout* layout) {
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  Name(ok, ID_OK);
  Name(cancel, ID_CANCEL);
  ok->setDefault(true);
  cancel->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, [this] { Apply(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Blocks until the dialog closes. The result is not passed on, so whatever the dialog is to do
// must happen in its Apply.
void FieldDialog::RunFrom(QLineEdit* first) {
  // The size the fields need, no more: nothing here grows with the window.
  if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
  first->setFocus(Qt::TabFocusReason);
  first->selectAll();
  exec();
}
