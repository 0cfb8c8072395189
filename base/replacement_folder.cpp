#include "base/replacement_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/atomic_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int MAX_NAME_ATTEMPTS = 100;

std::atomic<unsigned> folder_serial{0};

bool Refuse(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

// The target as an absolute path without "." or ".." parts or a trailing
// slash, so that its folder and name are those of a real entry.
std::string Normalised(const std::string& target) {
  std::error_code error;
  fs::path path = fs::absolute(target, error).lexically_normal();
  std::string text = path.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Whether the folder at path is the one the program runs in: renaming it
// would leave the user's shell in a removed folder.
bool IsCurrentFolder(const std::string& path) {
  struct stat here, there;
  return stat(".", &here) == 0 && stat(path.c_str(), &there) == 0 && here.st_dev == there.st_dev &&
         here.st_ino == there.st_ino;
}

// Whether the folder at path is a disk of its own: its name cannot be given
// to another folder, and files cannot be renamed into it from beside it.
bool IsMountPoint(const std::string& path, const std::string& parent) {
  struct stat folder, above;
  return stat(path.c_str(), &folder) == 0 && stat(parent.c_str(), &above) == 0 &&
         folder.st_dev != above.st_dev;
}

// Whether everything below `old_folder` has its like below `fresh`: swapping
// the old folder away then loses nothing of the user's own.
bool HoldsNothingElse(const fs::path& old_folder, const fs::path& fresh) {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(old_folder, error); !error && it != fs::end(it);
       it.increment(error)) {
    const fs::path like = fresh / it->path().lexically_relative(old_folder);
    std::error_code ignored;
    const bool folder = it->is_directory(ignored) && !it->is_symlink(ignored);
    if (folder ? !fs::is_directory(like, ignored)
               : !fs::is_regular_file(like, ignored) || it->is_symlink(ignored)) {
      return false;
    }
  }
  return !error;
}

// The first file below `old_folder` that would be replaced but that the user
// may not write, as the atomic writer refuses it; empty when there is none.
std::string UnwritableReplacedFile(const fs::path& old_folder, const fs::path& fresh,
                                   int* error_out) {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(fresh, error); !error && it != fs::end(it);
       it.increment(error)) {
    const fs::path old_file = old_folder / it->path().lexically_relative(fresh);
    std::error_code ignored;
    if (!it->is_regular_file(ignored) || !fs::exists(old_file, ignored)) continue;
    if (access(old_file.c_str(), W_OK) != 0) {
      *error_out = errno;
      return old_file.string();
    }
  }
  return "";
}

void RemoveTree(const std::string& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace

ReplacementFolder::~ReplacementFolder() { Discard(); }

void ReplacementFolder::Discard() {
  if (!fresh_.empty() && fresh_ != target_) RemoveTree(fresh_);
  fresh_.clear();
}

bool ReplacementFolder::Open(const std::string& target, std::string* why) {
  Discard();
  if (target.empty()) return Refuse(why, "the folder name is empty");
  target_ = Normalised(target);
  const fs::path parent = fs::path(target_).parent_path();
  std::error_code error;
  fs::create_directories(parent, error);
  if (error || !fs::is_directory(parent)) {
    return Refuse(
        why, "cannot create the folder " + parent.string() + ": " +
                 (error ? WriteErrorText(error.value()) : "a part of the path is not a folder"));
  }
  struct stat info;
  const bool exists = lstat(target_.c_str(), &info) == 0;
  if (exists && !S_ISDIR(info.st_mode) && !fs::is_directory(target_, error)) {
    return Refuse(why, "cannot create the folder " + target_ + ": it is not a folder");
  }
  for (const std::string& stale : StaleTemporariesOf(target_)) {
    if (fs::is_directory(fs::symlink_status(stale, error))) RemoveTree(stale);
  }
  if (exists && (S_ISLNK(info.st_mode) || IsCurrentFolder(target_) ||
                 IsMountPoint(target_, parent.string()))) {
    fresh_ = target_;  // written in place
    return true;
  }
  for (int attempt = 0; attempt < MAX_NAME_ATTEMPTS; ++attempt) {
    std::string fresh = TemporaryFileName(target_, getpid(), folder_serial.fetch_add(1));
    if (mkdir(fresh.c_str(), 0777) == 0) {
      fresh_ = fresh;
      return true;
    }
    if (errno != EEXIST)
      return Refuse(why, "cannot create the folder " + target_ + ": " + WriteErrorText(errno));
  }
  return Refuse(why, "cannot create the folder " + target_ + ": " + WriteErrorText(EEXIST));
}

bool ReplacementFolder::Commit(std::string* why) {
  if (fresh_.empty()) return false;
  if (fresh_ == target_) {
    fresh_.clear();
    return true;
  }
  int error = 0;
  const std::string refused = UnwritableReplacedFile(target_, fresh_, &error);
  if (!refused.empty()) {
    Discard();
    return Refuse(why, "cannot write " + refused + ": " + WriteErrorText(error));
  }
  struct stat info;
  const bool exists = lstat(target_.c_str(), &info) == 0;
  bool ok = true;
  if (!exists || HoldsNothingElse(target_, fresh_)) {
    // The new folder keeps the permissions of the one it replaces, once its files are in.
    if (exists) chmod(fresh_.c_str(), info.st_mode & 07777);
    ok = SwapIn(why);
  } else {
    ok = MoveFilesIn(why);
  }
  Discard();
  return ok;
}

bool ReplacementFolder::SwapIn(std::string* why) {
  if (rename(fresh_.c_str(), target_.c_str()) == 0) {
    fresh_.clear();
    return true;
  }
  if (errno != EEXIST && errno != ENOTEMPTY)
    return Refuse(why, "cannot write " + target_ + ": " + WriteErrorText(errno));
  // The names are exchanged, so the target is at every moment the old folder or the new.
  if (renameat2(AT_FDCWD, fresh_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
    return true;  // the old folder now lies at fresh_, removed by Discard
  }
  if (errno != EINVAL && errno != ENOSYS)
    return Refuse(why, "cannot write " + target_ + ": " + WriteErrorText(errno));
  const std::string aside = TemporaryFileName(target_, getpid(), folder_serial.fetch_add(1));
  if (rename(target_.c_str(), aside.c_str()) != 0)
    return Refuse(why, "cannot write " + target_ + ": " + WriteErrorText(errno));
  if (rename(fresh_.c_str(), target_.c_str()) != 0) {
    const int failed = errno;
    rename(aside.c_str(), target_.c_str());
    return Refuse(why, "cannot write " + target_ + ": " + WriteErrorText(failed));
  }
  RemoveTree(aside);
  fresh_.clear();
  return true;
}

bool ReplacementFolder::MoveFilesIn(std::string* why) {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(fresh_, error); !error && it != fs::end(it);
       it.increment(error)) {
    const fs::path to = fs::path(target_) / it->path().lexically_relative(fresh_);
    std::error_code ignored;
    if (it->is_directory(ignored)) {
      std::error_code made;
      fs::create_directories(to, made);
      if (made || !fs::is_directory(to)) {
        return Refuse(why, "cannot create the folder " + to.string() + ": " +
                               (made ? WriteErrorText(made.value()) : "it is not a folder"));
      }
    } else if (rename(it->path().c_str(), to.c_str()) != 0) {
      return Refuse(why, "cannot write " + to.string() + ": " + WriteErrorText(errno));
    }
  }
  return !error || Refuse(why, "cannot write " + target_ + ": " + WriteErrorText(error.value()));
}

std::string ReplacementFolder::InTargetTerms(std::string text) const {
  if (fresh_.empty() || fresh_ == target_) return text;
  for (size_t at = text.find(fresh_); at != std::string::npos;
       at = text.find(fresh_, at + target_.size())) {
    text.replace(at, fresh_.size(), target_);
  }
  return text;
}
