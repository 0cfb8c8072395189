/*
 * Turns a file result into at most one message: the operation picks the caption, the kind of
 * failure picks the wording, and the return value is true for success alone.
 */
#include "shell/file_messages.h"

#include "base/atomic_file.h"
#include "base/catalogue_ids.h"
#include "base/message_box.h"

namespace {

int CaptionOf(FileOperation operation) {
  switch (operation) {
    case FileOperation::LOAD:
    case FileOperation::IMPORT_MIDI: return CAPTION_LOAD_ERROR;
    case FileOperation::SAVE: return CAPTION_SAVE_ERROR;
    case FileOperation::EXPORT_MIDI: return CAPTION_EXPORT_FAILED;
  }
  return CAPTION_LOAD_ERROR;
}

}  // namespace

bool ShowFileResult(const FileResult& result) {
  const int caption = CaptionOf(result.operation);
  switch (result.failure) {
    case FileFailure::NONE: return true;
    // The command line reports an interruption itself; the file was never at fault.
    case FileFailure::INTERRUPTED: return false;
    // The reason is the whole message here, and text_id is not used.
    case FileFailure::REFUSED:
      ShowMessageText(nullptr, result.reason, caption, MSG_OK | MSG_ICONERROR);
      return false;
    default: break;
  }
  // Otherwise text_id is the message; a reason, when there is one, goes along with the path.
  if (result.reason.empty()) {
    ShowMessage(nullptr, result.text_id, caption, MSG_OK);
  } else {
    ShowMessageWithReason(nullptr, result.text_id, caption,
                          FileReasonText(result.path, result.reason));
  }
  return false;
}
