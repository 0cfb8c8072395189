// Feeds arbitrary bytes to the settings file reader. What it reads, written
// out and read again, must write the same file: no value drifts from one run
// of the program to the next, and every preference stays in its range.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/preferences.h"
#include "scratch_file.h"
#include "shell/settings.h"

namespace {

std::string WrittenAfresh(const std::string& path, const Settings& settings) {
  unlink(path.c_str());  // the writer keeps what an old file held besides its keys
  if (!WriteSettingsFile(path, settings)) std::abort();
  return ReadScratchFile(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string input = ScratchPath("input.ini"), once = ScratchPath("once.ini"),
                           twice = ScratchPath("twice.ini");
  if (!WriteScratchFile(input, data, size)) std::abort();
  Settings read;
  ReadSettingsFile(input, read);
  const auto table = PreferenceTable();
  for (size_t i = 0; i < table.size(); ++i) {
    if (read.preferences[i] < table[i].lowest || read.preferences[i] > table[i].highest)
      std::abort();
  }
  const std::string first = WrittenAfresh(once, read);
  Settings reread;
  if (!ReadSettingsFile(once, reread)) std::abort();
  if (WrittenAfresh(twice, reread) != first) std::abort();
  return 0;
}
