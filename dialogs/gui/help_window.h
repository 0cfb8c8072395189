// The Help window: the user manual, formatted from its markdown, beside a
// contents list of its headings (choosing one shows it at the top). Modeless,
// made once and afterwards only shown and hidden, so it keeps its place.
#pragma once

#include <QDialog>
#include <QTextBrowser>
#include <QTreeWidget>

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* owner);
  QTextBrowser* Text() const { return text_; }
  QTreeWidget* Contents() const { return contents_; }
  // Shows the window without taking the focus from the piano roll.
  void ShowBeside();

 private:
  void FillContents();
  // Scrolls the manual so the heading that starts at `position` is at the top.
  void ShowHeading(int position);

  QTextBrowser* text_;
  QTreeWidget* contents_;
};
