/*
 * Replaces a file by writing the new contents under a temporary name and renaming that over the
 * target. Open settles the target and creates the temporary, Write appends to it, and Commit
 * syncs, closes and renames. The descriptor and the temporary name record what is still pending,
 * so Discard, which Open, a failed Commit and the destructor run, cleans up just that.
 */
#include "files/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace {

// Saving through a symbolic link replaces the file it points to, not the link.
std::string ResolvedTarget(const char* path) {
  struct stat link_info;
  if (lstat(path, &link_info) == 0 && S_ISLNK(link_info.st_mode)) {
    char resolved[PATH_MAX];
    if (realpath(path, resolved)) return resolved;
  }
  return path;
}

// "/a/b" gives "/a", "/a" gives "/" and "a" gives ".".
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The new file keeps the permissions of the one it replaces.
void CopyPermissions(int fd, const std::string& target) {
  struct stat target_info;
  if (stat(target.c_str(), &target_info) == 0) fchmod(fd, target_info.st_mode & 07777);
}

// Makes the rename itself last through a power loss. A failure is ignored, since the target has
// been replaced by then.
void SyncFolder(const std::string& file) {
  int folder = open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

std::atomic<unsigned> temporary_serial{0};

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Open(const char* path) {
  Discard();
  target_ = ResolvedTarget(path);
  failed_ = false;
  // A file the user may not write is refused, as opening it for writing would
  // be: the rename below would otherwise replace it all the same.
  if (access(target_.c_str(), F_OK) == 0 && access(target_.c_str(), W_OK) != 0) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = target_ + ".tmp-" + std::to_string(getpid()) + "-" +
                 std::to_string(temporary_serial.fetch_add(1));
    // O_EXCL makes a name already in use fail with EEXIST, which moves on to the next serial; any
    // other error ends the attempts.
    fd_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      CopyPermissions(fd_, target_);
      return true;
    }
    if (errno != EEXIST) break;
  }
  temporary_.clear();
  return false;
}

bool AtomicFileWriter::Write(const void* data, size_t size) {
  if (fd_ < 0 || failed_) return false;
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // write may take fewer bytes than asked, so the loop carries on from where it stopped.
    ssize_t written = write(fd_, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      return false;
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (fd_ < 0) return false;
  bool ok = !failed_ && fsync(fd_) == 0;
  // close stands first in the condition so that it runs even when the sync failed.
  ok = close(fd_) == 0 && ok;
  fd_ = -1;
  if (ok && rename(temporary_.c_str(), target_.c_str()) == 0) {
    temporary_.clear();
    SyncFolder(target_);
    return true;
  }
  Discard();
  return false;
}

void AtomicFileWriter::Discard() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
  }
}

// When a step fails, the later ones are skipped and the writer's destructor removes the temporary
// file.
bool WriteFileAtomically(const char* path, std::span<const uint8_t> data) {
  AtomicFileWriter writer;
  return writer.Open(path) && writer.Write(data.data(), data.size()) && writer.Commit();
}
