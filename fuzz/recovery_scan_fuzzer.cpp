// Builds a recovery folder from arbitrary bytes (files, folders and links with
// any names and contents, records and locks among them) and scans it as
// start-up and "recover --list" do. Each copy listed must lie in the folder
// under a token of its own; what start-up offers is a part of that list.
//
// The input is a series of entries: a kind byte (file, folder, link), a name
// length byte, the name, a two-byte length and the contents (a link's target).
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "files/recovery_store.h"
#include "scratch_file.h"

namespace {

enum EntryKind : uint8_t { FILE_ENTRY, FOLDER_ENTRY, LINK_ENTRY, KIND_COUNT };

struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;

  bool Take(size_t count, std::string* out) {
    if (size - at < count) return false;
    out->assign(reinterpret_cast<const char*>(data + at), count);
    at += count;
    return true;
  }
  bool Byte(uint8_t* out) {
    if (at >= size) return false;
    *out = data[at++];
    return true;
  }
};

// A name the folder can hold: no slash, no NUL, not "." or "..".
std::string Sanitised(std::string name) {
  for (char& c : name) {
    if (c == '/' || c == '\0') c = '_';
  }
  return name == "." || name == ".." ? "_" : name;
}

void Build(const std::string& folder, const uint8_t* data, size_t size) {
  Reader in{data, size};
  uint8_t kind = 0, name_length = 0, low = 0, high = 0;
  std::string name, contents;
  while (in.Byte(&kind) && in.Byte(&name_length) && in.Take(name_length, &name) && in.Byte(&low) &&
         in.Byte(&high) && in.Take(size_t(low) | size_t(high) << 8, &contents)) {
    if (name.empty()) continue;
    const std::string path = folder + "/" + Sanitised(name);
    switch (kind % KIND_COUNT) {
      case FILE_ENTRY:
        // A name taken by a folder or a link before stays what it is.
        WriteScratchFile(path, reinterpret_cast<const uint8_t*>(contents.data()), contents.size());
        break;
      case FOLDER_ENTRY: mkdir(path.c_str(), 0755); break;
      case LINK_ENTRY:
        // Links stay inside the folder: the scan must not reach the machine's files.
        symlink(Sanitised(contents).c_str(), path.c_str());
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = ScratchPath("recovery");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directory(folder);
  Build(folder, data, size);
  const RecoveryStore store(folder);
  const std::vector<RecoveryCopy> listed = store.List();
  std::set<std::string> tokens;
  for (const RecoveryCopy& copy : listed) {
    if (copy.token.empty() || !tokens.insert(copy.token).second) std::abort();
    if (copy.copy_path.compare(0, folder.size() + 1, folder + "/") != 0) std::abort();
    std::vector<uint8_t> image;
    ReadRecoveryCopy(copy.copy_path, image);
  }
  for (const RecoveryCopy& copy : store.LeftOver()) {
    if (!tokens.count(copy.token)) std::abort();
  }
  return 0;
}
