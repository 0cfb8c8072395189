// A minimal PNG encoder for the icon: 8-bit RGBA, one deflate block with the
// fixed codes, runs coded as repeats of the previous byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rgba holds width * height * 4 bytes, rows from the top. False when the file
// cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
