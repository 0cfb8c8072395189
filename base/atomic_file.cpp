#include "base/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/interruption.h"
#include "base/paths.h"

namespace {

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // "/song.kan" gives "/", since cutting at the slash would leave an empty name; "/music/song.kan"
  // gives "/music".
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr int MAX_LINK_HOPS = 40;  // as the kernel allows when it follows links itself

// Saving through a symbolic link replaces the file it points to, not the link;
// a link to a file not made yet makes that file. A chain of links is followed
// to its end, each relative link from the folder it lies in.
std::string ResolvedTarget(const char* path) {
  std::string target = path;
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    struct stat link_info;
    if (lstat(target.c_str(), &link_info) != 0 || !S_ISLNK(link_info.st_mode)) return target;
    char next[PATH_MAX];
    ssize_t length = readlink(target.c_str(), next, sizeof next - 1);
    if (length <= 0) return target;
    next[length] = '\0';
    target = next[0] == '/' ? std::string(next) : target.substr(0, target.rfind('/') + 1) + next;
  }
  return target;
}

// The new file keeps the permissions of the one it replaces.
void CopyPermissions(int fd, const std::string& target) {
  struct stat target_info;
  if (stat(target.c_str(), &target_info) == 0) fchmod(fd, target_info.st_mode & 07777);
}

// The rename changes an entry of the folder, which syncing the file itself does not cover. Errors
// are not reported: the target has already been replaced by then.
void SyncFolder(const std::string& file) {
  int folder = open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// A file name holds at most NAME_MAX bytes, and a target's name may use them
// all. Its temporary takes the name itself when ".tmp-PID-SERIAL" still fits,
// otherwise a cut of it (on a character's first byte) and a hash of the whole,
// so the temporaries of two long names that start alike stay apart.
constexpr size_t LONGEST_TEMPORARY_SUFFIX = sizeof ".tmp--" - 1 + 2 * 10;  // two 32-bit numbers
constexpr size_t NAME_HASH_DIGITS = 8;
constexpr size_t CUT_NAME_BYTES = NAME_MAX - LONGEST_TEMPORARY_SUFFIX - 1 - NAME_HASH_DIGITS;

uint32_t NameHash(const std::string& name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

std::string TemporaryStem(const std::string& name) {
  if (name.size() + LONGEST_TEMPORARY_SUFFIX <= NAME_MAX) return name;
  char hash[NAME_HASH_DIGITS + 2];
  std::snprintf(hash, sizeof hash, "~%08x", NameHash(name));
  return NameCutTo(name, CUT_NAME_BYTES) + hash;
}

// Digits up to `end` (or the end of the text), read as a number; -1 when none.
long NumberAt(const char* text, char end, const char** after) {
  long value = 0;
  const char* p = text;
  while (*p >= '0' && *p <= '9' && value < 1000000000L) value = value * 10 + (*p++ - '0');
  // The loop stops after ten significant digits, so a longer number leaves a digit where `end`
  // should be and is rejected, not cut short.
  if (p == text || *p != end) return -1;
  *after = p;
  return value;
}

// The process that made `entry` as a temporary of the target named `name`
// (whose temporaries start with `stem`), -1 when it is no such file:
// "STEM.tmp-PID-SERIAL", or "NAME.partial-PID" as audio renders named them
// before they used this writer.
long TemporaryOwner(const char* entry, const std::string& name, const std::string& stem) {
  const char* after = nullptr;
  if (std::strncmp(entry, stem.c_str(), stem.size()) == 0 &&
      std::strncmp(entry + stem.size(), ".tmp-", 5) == 0) {
    long pid = NumberAt(entry + stem.size() + 5, '-', &after);
    return pid > 0 && NumberAt(after + 1, '\0', &after) >= 0 ? pid : -1;
  }
  if (std::strncmp(entry, name.c_str(), name.size()) == 0 &&
      std::strncmp(entry + name.size(), ".partial-", 9) == 0) {
    return NumberAt(entry + name.size() + 9, '\0', &after);
  }
  return -1;
}

// Signal 0 delivers nothing and only tests for existence. EPERM means the process exists but may
// not be signalled, so ESRCH alone counts as gone. The pid > 0 test stops the -1 of an unrelated
// name, which kill would take as a whole set of processes.
bool ProcessIsGone(long pid) { return pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

void RemoveStaleTemporaries(const std::string& target) {
  for (const std::string& path : StaleTemporariesOf(target)) {
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(path.c_str());
  }
}

// Why an existing target cannot be replaced, 0 when it can (or is missing).
int TargetRefusal(const std::string& target) {
  struct stat info;
  if (stat(target.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return EINVAL;
  // A file the user may not write is refused, as opening it for writing would
  // be: the rename would otherwise replace it all the same.
  return access(target.c_str(), W_OK) == 0 ? 0 : errno;
}

// The first folder of the target's path that does not exist, for a message
// that names it; the target's own folder when none is missing.
std::string MissingFolderOf(const std::string& target) {
  std::string folder = FolderOf(target), missing = folder;
  struct stat info;
  while (folder != "." && folder != "/" && stat(folder.c_str(), &info) != 0 && errno == ENOENT) {
    missing = folder;
    folder = FolderOf(folder);
  }
  return missing;
}

// Shared by the whole process, so two writers saving the same target at once get different
// temporary names.
std::atomic<unsigned> temporary_serial{0};

}  // namespace

std::vector<std::string> StaleTemporariesOf(const std::string& target) {
  std::vector<std::string> stale;
  const std::string folder = FolderOf(target), name = NameOf(target), stem = TemporaryStem(name);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return stale;
  while (const dirent* entry = readdir(dir)) {
    if (ProcessIsGone(TemporaryOwner(entry->d_name, name, stem)))
      stale.push_back(folder + "/" + entry->d_name);
  }
  closedir(dir);
  return stale;
}

std::string TemporaryFileName(const std::string& target, long pid, unsigned serial) {
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  return folder + TemporaryStem(NameOf(target)) + ".tmp-" + std::to_string(pid) + "-" +
         std::to_string(serial);
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Fail(int error) {
  // The first error is kept, and a zero becomes EIO so that Error() cannot read as success after a
  // failure.
  if (error_ == 0) error_ = error ? error : EIO;
  Discard();
  return false;
}

bool AtomicFileWriter::Open(const char* path) {
  Discard();
  error_ = 0;
  target_ = ResolvedTarget(path);
  if (target_.empty()) return Fail(ENOENT);
  if (InterruptionRequested()) return Fail(EINTR);
  if (int refusal = TargetRefusal(target_)) return Fail(refusal);
  RemoveStaleTemporaries(target_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = TemporaryFileName(target_, getpid(), temporary_serial.fetch_add(1));
    fd_ = open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      CopyPermissions(fd_, target_);
      return true;
    }
    if (errno != EEXIST) break;
  }
  int error = errno;
  temporary_.clear();
  return Fail(error);
}

bool AtomicFileWriter::Write(const void* data, size_t size) {
  if (fd_ < 0) return false;
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // A write may take only part of the data: if 4096 of 10000 bytes go out, the next round offers
    // the remaining 5904.
    ssize_t written = write(fd_, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return Fail(written == 0 ? ENOSPC : errno);
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool AtomicFileWriter::Seek(uint64_t offset) {
  if (fd_ < 0) return false;
  return lseek(fd_, off_t(offset), SEEK_SET) >= 0 || Fail(errno);
}

bool AtomicFileWriter::Commit() {
  if (fd_ < 0) return false;
  if (InterruptionRequested()) return Fail(EINTR);
  // The contents must reach the device before the rename, or a crash could leave the target's name
  // on incomplete data.
  if (fsync(fd_) != 0) return Fail(errno);
  int fd = fd_;
  // Cleared before close, so that Discard does not close the same number again when close reports
  // an error.
  fd_ = -1;
  if (close(fd) != 0) return Fail(errno);
  if (rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(errno);
  temporary_.clear();
  SyncFolder(target_);
  return true;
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

std::string AtomicFileWriter::ErrorText() const {
  if (error_ == 0) return "";
  if (error_ == ENOENT && target_.empty()) return "no file name was given";
  if (error_ == ENOENT) return "the folder " + MissingFolderOf(target_) + " does not exist";
  return WriteErrorText(error_);
}

bool WriteFileAtomically(const char* path, std::span<const uint8_t> data, int* error) {
  AtomicFileWriter writer;
  bool ok = writer.Open(path) && writer.Write(data.data(), data.size()) && writer.Commit();
  if (error) *error = writer.Error();
  return ok;
}

bool WriteFileAtomically(const char* path, std::span<const uint8_t> data, WriteFailure* failure) {
  AtomicFileWriter writer;
  bool ok = writer.Open(path) && writer.Write(data.data(), data.size()) && writer.Commit();
  if (failure) *failure = {writer.Error(), writer.ErrorText()};
  return ok;
}

std::string FileReasonText(const std::string& path, const std::string& reason) {
  return path.empty() ? reason : path + ": " + reason;
}

std::string WriteErrorText(int error) {
  switch (error) {
    case 0: return "it could not be written";
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EFBIG: return "the file would be larger than this system allows";
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "the disk is read-only";
    case ENOENT: return "the folder does not exist";
    case ENOTDIR: return "a part of the path is not a folder";
    case EISDIR: return "it is a folder";
    case EINVAL: return "it is not a regular file";
    case EINTR: return "interrupted";
    default: return std::strerror(error);
  }
}
