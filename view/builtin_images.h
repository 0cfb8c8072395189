// The images the program carries: the four skins and the 26 button images,
// drawn by tools/images at build time and compiled in.
#pragma once

#include <cstdint>
#include <span>

#include "view/pixel_buffer.h"

struct BuiltinImage {
  const char* name;
  int32_t width;
  int32_t height;
  const uint32_t* pixels;  // width x height, row by row from the top
};

std::span<const BuiltinImage> BuiltinImages();
// Case-insensitive; null when there is no such image.
const BuiltinImage* FindBuiltinImage(const char* name);
// The image as a PixelBuffer; false when there is no such image.
bool LoadBuiltinImage(const char* name, PixelBuffer& out);
