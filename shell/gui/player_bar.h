// The player bar: Start, the step and measure buttons, Play and Stop, and the
// position as measure and step.
#pragma once

#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include "shell/gui/tool_window.h"

class PlayerBar : public ToolWindow {
  Q_OBJECT
 public:
  explicit PlayerBar(QWidget* owner);
  // The position fields' font. Where its family is not installed, finding the
  // nearest takes a while; start-up has it found beside the making of the windows.
  static QFont PositionFont();
  void SetPosition(const QString& measure, const QString& step);
  void SetPlayerBarImages();
  QPushButton* Button(int id) const { return buttons_.value(id, nullptr); }
  QString MeasureText() const { return measure_field_->text(); }
  QString StepText() const { return step_field_->text(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QMap<int, QPushButton*> buttons_;
  QLineEdit* measure_field_ = nullptr;
  QLineEdit* step_field_ = nullptr;
};
