#include "base/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int LAST_STANDARD_DESCRIPTOR = STDERR_FILENO;

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

}  // namespace

bool OpenMissingStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= LAST_STANDARD_DESCRIPTOR; ++fd) {
    if (IsOpen(fd)) continue;
    // open() takes the lowest free number, which is fd: the ones below it are open.
    if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) < 0) return false;
  }
  return true;
}
