// A number typed into one of the song configuration dialogs' fields, read the
// way the C library's atoi reads it from the field's first characters.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

// The song configuration fields hold six characters.
constexpr size_t CONFIG_FIELD_CHARS = 6;

inline int TypedNumber(std::string_view text, size_t max_chars = CONFIG_FIELD_CHARS) {
  return std::atoi(std::string(text.substr(0, max_chars)).c_str());
}
