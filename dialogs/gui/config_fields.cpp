#include "dialogs/gui/config_fields.h"

#include <QEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

// Selecting at the focus-in itself would be undone by the click that gave
// the focus, so the selection waits for the event loop.
class SelectAllOnFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      auto* field = static_cast<QLineEdit*>(watched);
      QTimer::singleShot(0, field, [field] { field->selectAll(); });
    }
    return false;
  }
};

}  // namespace

QLineEdit* MakeConfigField(QWidget* parent, int max_chars) {
  auto* field = new QLineEdit(parent);
  field->setMaxLength(max_chars);
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
  field->installEventFilter(new SelectAllOnFocus(field));
  return field;
}
