/*
 * Opens a path first and checks its type on the descriptor, so the file checked is the file read.
 * The byte reader builds on that opener, and the text reader on the byte reader. Failures travel
 * in errno, which ReadErrorText puts into words.
 */
#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr size_t READ_CHUNK = size_t(1) << 20;

}  // namespace

int OpenRegularFile(const char* path) {
  // O_NONBLOCK keeps open() itself from waiting on a FIFO.
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info;
  const int error = fstat(fd, &info) != 0   ? errno
                    : S_ISREG(info.st_mode) ? 0
                    : S_ISDIR(info.st_mode) ? EISDIR
                                            : EINVAL;
  if (error != 0) {
    close(fd);
    // Set after close(), which may change errno itself.
    errno = error;
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool ReadRegularFile(const char* path, size_t max_size, std::vector<uint8_t>& out) {
  out.clear();
  int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  bool ok = true;
  int error = 0;
  size_t size = 0;
  // The first read asks for the file's size and one byte more, to see its end;
  // a buffer of the largest size allowed would be zeroed for nothing.
  struct stat info;
  // With a large max_size, a 10-byte file gets 11 bytes of room: one read returns 10, the next
  // asks for 1 and gets 0, so the buffer need not grow.
  size_t first = fstat(fd, &info) == 0 ? size_t(info.st_size) + 1 : READ_CHUNK;
  out.resize(std::min({max_size, first, READ_CHUNK}));
  while (size < max_size) {
    // Without more room here a full buffer would ask for zero bytes, and the 0 returned would pass
    // for the end of the file.
    if (size == out.size()) out.resize(std::min(max_size, size + READ_CHUNK));
    ssize_t got = read(fd, out.data() + size, out.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      // Kept because close() below may overwrite errno.
      error = errno;
      break;
    }
    size += size_t(got);
  }
  close(fd);
  out.resize(size);
  if (!ok) errno = error;
  return ok;
}

bool ReadRegularTextFile(const char* path, size_t max_size, std::string& out) {
  std::vector<uint8_t> bytes;
  if (!ReadRegularFile(path, max_size, bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

std::string ReadErrorText(int error) {
  switch (error) {
    case ENOENT: return "there is no such file";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOTDIR: return "a part of the path is not a folder";
    case EISDIR: return "it is a folder";
    case EINVAL: return "it is not a regular file";
    default: return std::strerror(error);
  }
}
