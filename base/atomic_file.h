// Replacing a file so that it is either the old file or the complete new one:
// the data goes to a temporary file in the same folder, is flushed to the
// device, and only then renamed over the target. Every file the program
// writes goes through here, so they all follow one set of rules:
//  - a target the user may not write is refused, not replaced;
//  - the new file keeps the permissions of the one it replaces;
//  - a failure or an interruption (base/interruption.h) removes the
//    temporary file and leaves the target as it was;
//  - temporaries of the same target left by a process that is gone (killed
//    outright) are removed when the next write to that target starts;
//  - a symbolic link is written through to the file it names (made when
//    missing), and stays a link.
// Nothing here shows messages; callers report a false result in their own
// words, and ErrorText() (or WriteFailure::reason) says why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();  // an uncommitted file is discarded
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary file beside path; false when the folder refuses it,
  // when path is a file the caller may not write or is not a regular file.
  bool Open(const char* path);
  // Appends bytes at the current position; false on any write error (later
  // calls then fail too). An interruption is noticed by Open and Commit, and
  // by the long loops that call this, not in the middle of an encoder's write.
  bool Write(const void* data, size_t size);
  // Moves the position, for formats whose header is completed at the end.
  bool Seek(uint64_t offset);
  // Flushes, syncs and renames over the target; false on any failure, in which
  // case the temporary file is removed and the target is left as it was.
  bool Commit();
  // Removes the temporary file without touching the target.
  void Discard();

  // The temporary file, open for reading and writing, for encoders that read
  // back what they wrote; -1 when nothing is open.
  int Descriptor() const { return fd_; }
  // The errno of the first failure (EINTR for an interruption), 0 when none.
  int Error() const { return error_; }
  // That failure in a few words, naming what was refused where the errno
  // alone would not ("the folder /a/b does not exist"); empty when none.
  std::string ErrorText() const;

 private:
  bool Fail(int error);

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  int error_ = 0;
};

// Why a write failed: the writer's Error() and ErrorText().
struct WriteFailure {
  int error = 0;
  std::string reason;
};

// Open, one Write and Commit; the errno of a failure in *error when given.
bool WriteFileAtomically(const char* path, std::span<const uint8_t> data, int* error = nullptr);
// The same, with the failure's words for the message.
bool WriteFileAtomically(const char* path, std::span<const uint8_t> data, WriteFailure* failure);

// What a write failure means to the user, in a few words ("the disk is full").
std::string WriteErrorText(int error);
// The line a message shows below its text: "PATH: REASON", or the reason
// alone when no path was given.
std::string FileReasonText(const std::string& path, const std::string& reason);

// The temporary file name the writer uses for `target` in process `pid`
// with serial `serial`, at most NAME_MAX bytes long whatever the target's
// name; stale ones are recognised by it.
std::string TemporaryFileName(const std::string& target, long pid, unsigned serial);
// The entries beside `target` that are temporaries of it (files or folders)
// made by processes that are gone.
std::vector<std::string> StaleTemporariesOf(const std::string& target);
