// kantiva-demogen FOLDER: writes the example songs into FOLDER.
// kantiva-demogen --check FOLDER: exit 1 unless FOLDER holds exactly them.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/standard_descriptors.h"
#include "files/song_file.h"
#include "model/song.h"
#include "shell/file_messages.h"
#include "tools/demos/compositions.h"

namespace {

struct Example {
  const char* file;
  void (*compose)(Song&);
};

// The first is what a newcomer hears first.
const Example EXAMPLES[] = {
    {"01-chiptune-loop.kan", demo::ComposeChiptuneLoop},
    {"02-drum-groove.kan", demo::ComposeDrumGroove},
    {"03-slow-piece.kan", demo::ComposeSlowPiece},
};

// A file that cannot be opened reads as empty, so a missing example counts as different from a
// written one.
std::vector<char> Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One Song serves for all the examples, because each compose function starts by resetting it. The
// first failed save ends the run and leaves the files already written in place.
bool WriteAll(Song& song, const std::filesystem::path& folder) {
  for (const Example& e : EXAMPLES) {
    e.compose(song);
    if (!ShowFileResult(Save(song, (folder / e.file).string().c_str()))) return false;
  }
  return true;
}

int Check(Song& song, const std::filesystem::path& folder) {
  // The process id keeps runs that overlap out of each other's folder.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("kantiva-demogen-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  int result = WriteAll(song, scratch) ? 0 : 2;
  for (const Example& e : EXAMPLES) {
    // Comparing stops once result is no longer 0: a failed write keeps its 2, and only the first
    // differing file is named.
    if (result == 0 && Bytes(scratch / e.file) != Bytes(folder / e.file)) {
      std::fprintf(stderr, "%s differs from what kantiva-demogen writes\n", e.file);
      result = 1;
    }
  }
  // Reached after a mismatch or a failed save too, so scratch copies do not pile up.
  std::filesystem::remove_all(scratch);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  OpenMissingStandardDescriptors();
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: kantiva-demogen [--check] FOLDER\n");
    return 2;
  }
  auto song = std::make_unique<Song>();
  // Checking only reads FOLDER, so it returns before the folder would be created.
  if (check) return Check(*song, argv[2]);
  std::filesystem::create_directories(argv[1]);
  return WriteAll(*song, argv[1]) ? 0 : 2;
}
