// The Help window: the user manual in a read-only text field, modeless,
// made once and afterwards only shown and hidden, so it keeps its place.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* owner);
  QPlainTextEdit* Text() const { return text_; }
  // Shows the window without taking the focus from the piano roll.
  void ShowBeside();

 private:
  QPlainTextEdit* text_;
};
