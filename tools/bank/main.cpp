// Synthesises the built-in sound bank and writes it as a C++ source file of
// byte arrays with a name table, for embedding in the programs.
#include <cstdio>
#include <string>

#include "base/standard_descriptors.h"
#include "tools/bank/sound_bank.h"

namespace {

// Two passes over the same list: the arrays first, then the table that refers to them by index, so
// the table keeps the order of the resources.
bool WriteSource(const std::vector<bank::Resource>& resources, FILE* out) {
  std::fprintf(out, "// Made by kantiva-bankgen from tools/bank; rebuilt with the program.\n");
  std::fprintf(out, "#include \"resources/sound_bank_table.h\"\n\nnamespace {\n");
  for (size_t r = 0; r < resources.size(); ++r) {
    std::fprintf(out, "const uint8_t resource_%zu[] = {", r);
    const auto& bytes = resources[r].bytes;
    for (size_t i = 0; i < bytes.size(); ++i) {
      // The line break comes before bytes 0, 32, 64 and so on.
      std::fprintf(out, "%s%u,", i % 32 ? "" : "\n", bytes[i]);
    }
    std::fprintf(out, "\n};\n");
  }
  std::fprintf(out, "}  // namespace\n\nconst SoundBankEntry SOUND_BANK[] = {\n");
  for (size_t r = 0; r < resources.size(); ++r) {
    std::fprintf(out, "    {\"%s\", resource_%zu, sizeof resource_%zu},\n",
                 resources[r].name.c_str(), r, r);
  }
  std::fprintf(out, "};\nconst size_t SOUND_BANK_SIZE = %zu;\n", resources.size());
  // The error flag of a stream stays set, so one test here covers all the writes above.
  return std::ferror(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  OpenMissingStandardDescriptors();
  if (argc != 2) {
    std::fprintf(stderr, "usage: kantiva-bankgen OUTPUT.cpp\n");
    return 1;
  }
  // The output is built beside its final place, so a failed run leaves an earlier file at path as
  // it was.
  std::string path = argv[1], temp = path + ".tmp";
  FILE* out = std::fopen(temp.c_str(), "w");
  if (!out) {
    std::perror(temp.c_str());
    return 1;
  }
  bool ok = WriteSource(bank::BuildSoundBank(), out);
  // Closing comes first in the condition so that it happens even after a failed write; it can also
  // report an error from the last flush.
  ok = std::fclose(out) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "kantiva-bankgen: cannot write %s\n", path.c_str());
    std::remove(temp.c_str());
    return 1;
  }
  return 0;
}
