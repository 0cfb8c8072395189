/*
 * Measures the room left for a file and puts it into words. The refusal text takes its figure from
 * the statvfs query, compares it with the bytes needed, and formats both in powers of 1000.
 */
#include "base/free_space.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

bool FreeBytesFor(const std::string& path, uint64_t* bytes, int* error) {
  // A link's file is written in the folder the link points into, with the
  // writer's temporary file beside it.
  std::error_code resolve_error;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, resolve_error);
  std::filesystem::path folder =
      (resolve_error ? std::filesystem::path(path) : target).parent_path();
  // A bare name such as "out.kan" can have an empty parent path, which statvfs could not look up.
  if (folder.empty()) folder = ".";
  struct statvfs disk;
  if (statvfs(folder.c_str(), &disk) != 0) {
    if (error) *error = errno;
    return false;
  }
  *bytes = uint64_t(disk.f_bavail) * uint64_t(disk.f_frsize);
  return true;
}

std::string SizeText(uint64_t bytes) {
  static constexpr const char* UNITS[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
  if (bytes < 1000) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  double value = double(bytes) / 1000;
  size_t unit = 0;
  // "%.1f" would print 999.95 as "1000.0", so such a value moves up a unit: 999950 bytes becomes
  // "1.0 MB".
  while (value >= 999.95 && unit + 1 < std::size(UNITS)) {
    value /= 1000;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", value, UNITS[unit]);
  return text;
}

std::string FreeSpaceRefusal(const std::string& path, uint64_t needed) {
  uint64_t free_bytes = 0;
  if (!FreeBytesFor(path, &free_bytes) || needed <= free_bytes) return "";
  return "the file may take up to " + SizeText(needed) + " but only " + SizeText(free_bytes) +
         " are free on its disk";
}
