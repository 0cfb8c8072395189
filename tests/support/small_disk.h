// A full disk on demand: a tmpfs of a few pages mounted on a folder. Mounting
// needs privileges the suite may lack; Mounted() says so and the test skips.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& where, size_t bytes) : path_(where) {
    std::filesystem::create_directories(where);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    mounted_ = mount("tmpfs", where.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  // Mounts it again read-only, as a write-protected card or a read-only share.
  bool MakeReadOnly() const {
    return mounted_ && mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  const std::filesystem::path& path() const { return path_; }

  // Takes every free byte with a filler file, so the next write runs out of space.
  void Fill() const {
    const int fd = open((path_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
  }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};
