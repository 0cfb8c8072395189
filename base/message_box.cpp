/*
 * Passes each message to one replaceable sink and returns that sink's answer. The free functions
 * look up catalogue texts, cut text, reason and caption to their limits, then call the current
 * sink, which prints to stderr until another is installed. The sink is held by a plain pointer and
 * not owned, so it must outlive its installation.
 */
#include "base/message_box.h"

#include <cstdio>
#include <string>

#include "base/catalogue.h"

namespace {

// Without a window there is nobody to ask, so the message is printed and the
// answer is the one that changes nothing: OK for a plain notice, otherwise No,
// Later or Cancel (no overwrite, no discarded changes, no cleared list).
class StderrSink final : public MessageSink {
 public:
  int Show(const void*, std::string_view text, std::string_view caption, unsigned type) override {
    // The views need not end in a NUL, so their lengths are passed along.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    // The low four bits hold the button set; icon and default-button bits are dropped. MSG_YESNO
    // with MSG_ICONWARNING and MSG_DEFBUTTON2 is 0x134, which leaves 0x04 and answers No.
    switch (type & 0x0f) {
      case MSG_OK: return MSG_RESULT_OK;
      case MSG_YESNO: return MSG_RESULT_NO;
      case MSG_RESTOREDISCARDLATER: return MSG_RESULT_LATER;
      default: return MSG_RESULT_CANCEL;
    }
  }
  // One line per message on a terminal, the reason after the text.
  int ShowWithReason(const void* owner, std::string_view text, std::string_view reason,
                     std::string_view caption, unsigned type) override {
    // The joined string lives only until Show returns.
    return Show(owner, std::string(text) + " (" + std::string(reason) + ")", caption, type);
  }
};

constexpr size_t kMaxTextLength = 2048;
constexpr size_t kMaxCaptionLength = 1024;

StderrSink stderr_sink;
MessageSink* current_sink = &stderr_sink;

std::string_view Clipped(const char* text, size_t max_length) {
  std::string_view view(text);
  return view.substr(0, max_length);
}

}  // namespace

int MessageSink::ShowWithReason(const void* owner, std::string_view text, std::string_view reason,
                                std::string_view caption, unsigned type) {
  return Show(owner, std::string(text) + "\n" + std::string(reason), caption, type);
}

MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* previous = current_sink;
  current_sink = sink ? sink : &stderr_sink;
  // The stderr sink is reported as null, so handing the result back to this function restores
  // whatever was there before.
  return previous == &stderr_sink ? nullptr : previous;
}

int ShowMessage(const void* owner, int text_id, int caption_id, unsigned type) {
  return current_sink->Show(owner, Clipped(CatalogueText(text_id), kMaxTextLength),
                            Clipped(CatalogueText(caption_id), kMaxCaptionLength), type);
}

int ShowMessageText(const void* owner, std::string_view text, int caption_id, unsigned type) {
  return current_sink->Show(owner, text.substr(0, kMaxTextLength),
                            Clipped(CatalogueText(caption_id), kMaxCaptionLength), type);
}

int ShowMessageText(const void* owner, std::string_view text, std::string_view caption,
                    unsigned type) {
  return current_sink->Show(owner, text.substr(0, kMaxTextLength),
                            caption.substr(0, kMaxCaptionLength), type);
}

int ShowMessageWithReason(const void* owner, int text_id, int caption_id, std::string_view reason,
                          unsigned type) {
  // Text and reason are cut separately, so a long text cannot push the reason out.
  return current_sink->ShowWithReason(owner, Clipped(CatalogueText(text_id), kMaxTextLength),
                                      reason.substr(0, kMaxTextLength),
                                      Clipped(CatalogueText(caption_id), kMaxCaptionLength), type);
}
