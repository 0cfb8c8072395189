// What a song file read or write or a MIDI export came to: done, or what
// failed, on which path, and what the user is to be told. files/ shows
// nothing itself; the shell turns a failure into its box (shell/file_messages.h)
// and kantiva-cli, through the same message sink, into a line on stderr.
#pragma once

#include <string>
#include <utility>

enum class FileOperation { LOAD, SAVE, EXPORT_MIDI, IMPORT_MIDI };

enum class FileFailure {
  NONE,
  CANNOT_READ,   // not opened or not read: missing, a folder, not a regular file
  CORRUPT,       // read, but not a song file the pools can take whole
  CANNOT_WRITE,  // the folder, the disk or the system refused the file
  REFUSED,       // not begun: the file would pass the size limit or the free space
  INTERRUPTED,   // stopped by an interruption, which the command line reports itself
};

struct FileResult {
  static constexpr int NO_TEXT = 0;

  FileOperation operation = FileOperation::LOAD;
  FileFailure failure = FileFailure::NONE;
  std::string path;
  // The catalogue text shown; NO_TEXT when nothing is shown (success, an
  // interruption) or `reason` is the whole message (a refusal).
  int text_id = NO_TEXT;
  // Why, in a few words ("the disk is full"), shown after the path below the
  // text; empty when the text says it all.
  std::string reason;

  bool ok() const { return failure == FileFailure::NONE; }
  explicit operator bool() const { return ok(); }

  static FileResult Done(FileOperation operation, std::string path = {}) {
    FileResult result;
    result.operation = operation;
    result.path = std::move(path);
    return result;
  }
  static FileResult Failed(FileOperation operation, FileFailure failure, std::string path,
                           int text_id, std::string reason = {}) {
    FileResult result;
    result.operation = operation;
    result.failure = failure;
    result.path = std::move(path);
    result.text_id = text_id;
    result.reason = std::move(reason);
    return result;
  }
};
