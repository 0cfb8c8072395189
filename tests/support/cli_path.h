// Where the tests find kantiva-cli: beside the tests folder of the build tree.
#pragma once

#include <filesystem>
#include <system_error>

inline std::filesystem::path CliPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path().parent_path() / "kantiva-cli";
}
