// The program's one way of telling the user something: a message chosen by
// catalogue text and caption IDs. The desktop program installs a sink that shows
// a message box; without one the message goes to stderr.
#pragma once

#include <string_view>

// Box types: a button set ORed with an icon.
constexpr unsigned MSG_OK = 0x00;
constexpr unsigned MSG_OKCANCEL = 0x01;
constexpr unsigned MSG_YESNOCANCEL = 0x03;
constexpr unsigned MSG_YESNO = 0x04;
// The unsaved-changes question and the offer of a recovery copy.
constexpr unsigned MSG_SAVEDISCARDCANCEL = 0x08;
constexpr unsigned MSG_RESTOREDISCARDLATER = 0x09;
constexpr unsigned MSG_ICONERROR = 0x10;
constexpr unsigned MSG_ICONQUESTION = 0x20;
constexpr unsigned MSG_ICONWARNING = 0x30;
constexpr unsigned MSG_ICONINFORMATION = 0x40;
// The second button is the default one (Cancel of OK/Cancel).
constexpr unsigned MSG_DEFBUTTON2 = 0x100;

// The button pressed.
constexpr int MSG_RESULT_OK = 1;
constexpr int MSG_RESULT_CANCEL = 2;
constexpr int MSG_RESULT_YES = 6;
constexpr int MSG_RESULT_NO = 7;
constexpr int MSG_RESULT_SAVE = 20;
constexpr int MSG_RESULT_DISCARD = 21;
constexpr int MSG_RESULT_RESTORE = 22;
constexpr int MSG_RESULT_LATER = 23;

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // owner: the window the box belongs to (null = the main window).
  virtual int Show(const void* owner, std::string_view text, std::string_view caption,
                   unsigned type) = 0;
  // A catalogue text and why it came (a file and what the system said): a box
  // shows the reason on a line of its own below the text.
  virtual int ShowWithReason(const void* owner, std::string_view text, std::string_view reason,
                             std::string_view caption, unsigned type);
};

// Installs a sink (null restores the stderr sink); returns the previous one.
MessageSink* SetMessageSink(MessageSink* sink);

int ShowMessage(const void* owner, int text_id, int caption_id, unsigned type = MSG_OK);
// The catalogue text followed by the reason it was shown ("out.kan: the disk is full").
int ShowMessageWithReason(const void* owner, int text_id, int caption_id, std::string_view reason,
                          unsigned type = MSG_OK);
// A text of the program's own making (a file's path, a length, the reason a
// tool gave) under a catalogue caption.
int ShowMessageText(const void* owner, std::string_view text, int caption_id,
                    unsigned type = MSG_OK);
// The same under a caption of our own making too (the recovery questions).
int ShowMessageText(const void* owner, std::string_view text, std::string_view caption,
                    unsigned type = MSG_OK);
