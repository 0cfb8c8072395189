// The modal small dialogs: About, Memory Usage and Themes. Each disables the
// three bars while it is open.
#pragma once

#include <QDialog>

class QListWidget;

class AboutBox : public QDialog {
 public:
  explicit AboutBox(QWidget* owner);
};

class MemoryUsageWindow : public QDialog {
 public:
  explicit MemoryUsageWindow(QWidget* owner);
};

class ThemesWindow : public QDialog {
 public:
  explicit ThemesWindow(QWidget* owner);
  QListWidget* List() const { return list_; }

 private:
  QListWidget* list_;
};

// Opens one of them modally between EnableBars(false) and EnableBars(true).
void RunModalSmallDialog(QDialog& dialog);
