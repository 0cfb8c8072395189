#include "resources/sound_resources.h"

#include "resources/sound_bank_table.h"

namespace {

// ASCII only: resource names are plain letters and digits, and the locale must
// not change which sound a song gets.
bool SameNameIgnoringCase(const char* a, const char* b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (; *a && *b; ++a, ++b) {
    if (lower(*a) != lower(*b)) return false;
  }
  return *a == *b;
}

}  // namespace

std::span<const uint8_t> FindSoundResource(const char* name) {
  if (!name) return {};
  for (size_t i = 0; i < SOUND_BANK_SIZE; ++i) {
    if (SameNameIgnoringCase(SOUND_BANK[i].name, name))
      return {SOUND_BANK[i].data, SOUND_BANK[i].size};
  }
  return {};
}
