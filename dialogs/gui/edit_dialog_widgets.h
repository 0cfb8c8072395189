// What every dialog window here is made of: fields that take only what their
// logic reads, the OK and Cancel row, and the keyboard rules (Enter is OK, Esc
// is Cancel, the first field starts focused with its text selected). Each
// control is named by its number, so tests find it as the user would.
#pragma once

#include <string>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

class QBoxLayout;

// A field of digits only, cut visibly at max_length characters; `shown`
// characters wide.
QLineEdit* MakeDigitField(int id, int max_length, QWidget* parent, int shown = 3);
// A track field: any text, three characters, as the logic reads it.
QLineEdit* MakeTrackField(int id, QWidget* parent);
std::string FieldText(const QLineEdit* field);
void SetFieldText(QLineEdit* field, const std::string& text);
// A named push button that never becomes the default one.
QPushButton* MakeButton(int id, const char* text, QWidget* parent);
// Whenever `field` takes the focus, by key or by mouse, its whole text is
// selected once the focus change is over.
void SelectTextOnFocus(QLineEdit* field);

// A modal dialog with the OK and Cancel buttons; Cancel and the close box
// close it.
class FieldDialog : public QDialog {
  Q_OBJECT
 public:
  FieldDialog(QWidget* owner, const char* caption);
  // Focuses `first` with its text selected, then runs the dialog.
  void RunFrom(QLineEdit* first);

 protected:
  // The OK / Cancel row at the bottom of `layout`.
  void AddOkCancel(QBoxLayout* layout);
  // OK: the edit dialogs run their operation and stay open, the default
  // pan/volume dialog stores and closes.
  virtual void Apply() = 0;
};
