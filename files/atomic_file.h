// Replacing a file so that it is either the old file or the complete new one:
// the data goes to a temporary file in the same folder, is flushed to the
// device, and only then renamed over the target. Nothing here shows messages;
// callers report a false result in their own words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();  // an uncommitted file is discarded
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary file beside path; false when the folder refuses it
  // or when path is a file the caller may not write.
  bool Open(const char* path);
  // Appends bytes; false on any write error (later calls then fail too).
  bool Write(const void* data, size_t size);
  // Flushes, syncs and renames over the target; false on any failure, in which
  // case the temporary file is removed and the target is left as it was.
  bool Commit();
  // Removes the temporary file without touching the target.
  void Discard();

 private:
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  bool failed_ = false;
};

// Open, one Write and Commit.
bool WriteFileAtomically(const char* path, std::span<const uint8_t> data);
