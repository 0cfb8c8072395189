// Messages of the catalogue shown as Qt message boxes.
#pragma once

#include <QWidget>

#include "base/message_box.h"

class MessageBoxSink : public MessageSink {
 public:
  explicit MessageBoxSink(QWidget* main_window) : main_window_(main_window) {}
  int Show(const void* owner, std::string_view text, std::string_view caption,
           unsigned type) override;

 private:
  QWidget* main_window_;
};
