#include "shell/gui/message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The two masks split the low byte: a type of 0x34 gives button set 0x04 and icon 0x30.
constexpr unsigned BUTTON_SET_MASK = 0x0f;
constexpr unsigned ICON_MASK = 0xf0;

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & ICON_MASK) {
    case MSG_ICONERROR: return QMessageBox::Critical;
    case MSG_ICONQUESTION: return QMessageBox::Question;
    case MSG_ICONWARNING: return QMessageBox::Warning;
    case MSG_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// A standard button, or one of our own with its text and role.
struct ButtonChoice {
  // NoButton where `text` is set; Show then adds the button by text and role instead.
  QMessageBox::StandardButton button;
  int result;
  const char* text = nullptr;
  QMessageBox::ButtonRole role = QMessageBox::InvalidRole;
};

// An unknown set gets a lone OK, so the list is never empty; Show takes its last element without a
// check.
std::vector<ButtonChoice> ButtonsOf(unsigned type) {
  switch (type & BUTTON_SET_MASK) {
    case MSG_OKCANCEL:
      return {{QMessageBox::Ok, MSG_RESULT_OK}, {QMessageBox::Cancel, MSG_RESULT_CANCEL}};
    case MSG_YESNOCANCEL:
      return {{QMessageBox::Yes, MSG_RESULT_YES},
              {QMessageBox::No, MSG_RESULT_NO},
              {QMessageBox::Cancel, MSG_RESULT_CANCEL}};
    case MSG_YESNO: return {{QMessageBox::Yes, MSG_RESULT_YES}, {QMessageBox::No, MSG_RESULT_NO}};
    case MSG_SAVEDISCARDCANCEL:
      return {{QMessageBox::Save, MSG_RESULT_SAVE},
              {QMessageBox::Discard, MSG_RESULT_DISCARD},
              {QMessageBox::Cancel, MSG_RESULT_CANCEL}};
    case MSG_RESTOREDISCARDLATER:
      return {{QMessageBox::NoButton, MSG_RESULT_RESTORE, "Restore", QMessageBox::AcceptRole},
              {QMessageBox::NoButton, MSG_RESULT_DISCARD, "Discard", QMessageBox::DestructiveRole},
              {QMessageBox::NoButton, MSG_RESULT_LATER, "Later", QMessageBox::RejectRole}};
    default: return {{QMessageBox::Ok, MSG_RESULT_OK}};
  }
}

}  // namespace

int MessageBoxSink::Show(const void* owner, std::string_view text, std::string_view caption,
                         unsigned type) {
  // The core cannot name a window, so the box belongs to the open dialog, if
  // any, else to the main window.
  (void)owner;
  QWidget* parent =
      QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main_window_;
  QMessageBox box(IconOf(type), QString::fromLatin1(caption.data(), caption.size()),
                  QString::fromLatin1(text.data(), text.size()), QMessageBox::NoButton, parent);
  // A path or a reason in a message is there to be copied.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  const std::vector<ButtonChoice> choices = ButtonsOf(type);
  std::vector<QAbstractButton*> buttons;
  for (const ButtonChoice& choice : choices) {
    if (choice.text)
      buttons.push_back(box.addButton(QString::fromLatin1(choice.text), choice.role));
    else
      buttons.push_back(box.addButton(choice.button));
  }
  size_t default_index = (type & MSG_DEFBUTTON2) && choices.size() > 1 ? 1 : 0;
  box.setDefaultButton(static_cast<QPushButton*>(buttons[default_index]));
  box.setEscapeButton(buttons.back());
  box.exec();
  for (size_t i = 0; i < choices.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return choices[i].result;
  }
  // Closed without a button: the way out of the box.
  return choices.back().result;
}
