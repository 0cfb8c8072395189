/*
 * Derives the path of a song's pan and volume file, and reads and writes its numbers as text. Both
 * path functions share one test of the extension and differ in what they return when it fails.
 * Reading accepts a short file and tells its length through `count`, so an empty file succeeds
 * with 0.
 */
#include "files/pan_volume_file.h"

#include <cerrno>
#include <sstream>

#include "base/atomic_file.h"
#include "base/regular_file.h"

namespace {

// Far more than 32 numbers need; a larger file is read only that far.
constexpr size_t MAX_PAN_VOLUME_FILE = size_t(64) << 10;

bool HasFourCharacterExtension(const std::string& path) {
  return path.size() > 4 && path[path.size() - 4] == '.';
}

}  // namespace

std::string AutoPanVolumePath(const std::string& song_path) {
  if (!HasFourCharacterExtension(song_path)) return "";
  return song_path.substr(0, song_path.size() - 4) + ".pvi";
}

std::string ProposedPanVolumePath(const std::string& song_path) {
  if (!HasFourCharacterExtension(song_path)) return song_path;
  return song_path.substr(0, song_path.size() - 3) + "pvi";
}

bool ReadPanVolumeFile(const std::string& path, PanVolumeNumbers& numbers, int& count,
                       std::string* why) {
  count = 0;
  // Read beside every song opened: a FIFO of that name must not hold it up.
  std::string text;
  if (!ReadRegularTextFile(path.c_str(), MAX_PAN_VOLUME_FILE, text)) {
    if (why) *why = ReadErrorText(errno);
    return false;
  }
  std::istringstream in(text);
  long long value = 0;
  // The limit is tested before the read, so a 33rd number is not taken. Entries from `count` on
  // keep what the caller had in them.
  while (count < PAN_VOLUME_NUMBERS && in >> value) {
    numbers[count++] = static_cast<int>(value);
  }
  return true;
}

bool WritePanVolumeFile(const std::string& path, const PanVolumeNumbers& numbers,
                        std::string* why) {
  std::string text;
  for (int value : numbers) text += std::to_string(value) + "\n";
  AtomicFileWriter writer;
  if (writer.Open(path.c_str()) && writer.Write(text.data(), text.size()) && writer.Commit())
    return true;
  if (why) *why = writer.ErrorText();
  return false;
}
