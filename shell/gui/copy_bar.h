// The copy toolbar: measure-selection, duplicate and gap buttons, the status
// line, the three mode indicators and the shell's hint line. The window only
// passes button presses on; the operations are the editing layer's.
#pragma once

#include <QLabel>
#include <QMap>
#include <QPushButton>

#include "shell/gui/tool_window.h"

class CopyBar : public ToolWindow {
  Q_OBJECT
 public:
  explicit CopyBar(QWidget* owner);
  void SetStatus(const QString& text);
  void SetHint(const QString& text);
  void SetIndicators(const QString& current, const QString& grid, const QString& drag);
  QPushButton* Button(int id) const { return buttons_.value(id, nullptr); }
  QString StatusText() const { return status_->text(); }
  QString HintText() const { return hint_->text(); }
  // "Current", "Grid" and "Drag" indicators, 0 .. 2.
  QString IndicatorText(int i) const { return indicators_[i]->text(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QWidget* BuildButtonRow();
  QPushButton* AddButton(int id, const QString& text, QWidget* parent);

  QMap<int, QPushButton*> buttons_;
  QLabel* status_ = nullptr;
  QLabel* hint_ = nullptr;
  QLabel* indicators_[3] = {};
};
