/*
 * Builds a line edit that accepts digits or nothing at all, so whoever reads it must handle an
 * empty text.
 */
#include "dialogs/gui/config_fields.h"

#include <QRegularExpressionValidator>

#include "dialogs/gui/edit_dialog_widgets.h"

QLineEdit* MakeConfigField(QWidget* parent, int max_chars) {
  auto* field = new QLineEdit(parent);
  field->setMaxLength(max_chars);
  // The validator is a child of the field and is freed with it.
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
  SelectTextOnFocus(field);
  return field;
}
