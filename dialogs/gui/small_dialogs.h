// The modal small dialogs: About, Memory Usage and Themes. The caller turns
// the three bars off while one is open.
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
