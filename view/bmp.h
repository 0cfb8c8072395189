// Reading and writing the BMP files themes are made of (".pbm"): 16-, 24- and
// 32-bit true colour (16 and 32 bits also with their own channel masks) and
// 1-, 4- and 8-bit palettised images, 4 and 8 bits also run-length
// compressed, stored bottom-up or top-down. Written files are 24-bit bottom-up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "view/pixel_buffer.h"

// Far beyond any skin: a side past it is refused before any pixel is
// allocated, so no header can make an image cost more than 64 MiB.
constexpr int32_t MAX_IMAGE_SIDE = 4096;

// Why an image was refused.
enum class BmpProblem {
  None,
  Missing,  // no file at the path
  NotRegularFile,
  Unreadable,
  NotBmp,
  Truncated,
  BadHeader,
  TooLarge,
  UnsupportedBits,
  UnsupportedCompression,
  BadMasks,
  DamagedRunLength,
};
// The reason as the user reads it after a file's name: "it is not a BMP image".
const char* BmpProblemText(BmpProblem problem);

// False (and out untouched) for anything that is not a readable BMP, and for
// images wider or taller than MAX_IMAGE_SIDE, refused before decoding;
// *problem (when given) says why, or None.
bool DecodeBmp(std::span<const uint8_t> bytes, PixelBuffer& out, BmpProblem* problem = nullptr);
// The same for a file; anything but a regular file is refused unopened.
bool ReadBmpFile(const std::string& path, PixelBuffer& out, BmpProblem* problem = nullptr);

std::vector<uint8_t> EncodeBmp(const PixelBuffer& image);
// Written through the atomic writer; on failure *error (when given) holds the errno.
bool WriteBmpFile(const std::string& path, const PixelBuffer& image, int* error = nullptr);
