/*
 * Finds a compiled-in image by a linear search over the names and copies its pixels into the
 * caller's buffer.
 */
#include "view/builtin_images.h"

#include <strings.h>

const BuiltinImage* FindBuiltinImage(const char* name) {
  for (const BuiltinImage& image : BuiltinImages()) {
    if (strcasecmp(image.name, name) == 0) return &image;
  }
  return nullptr;
}

bool LoadBuiltinImage(const char* name, PixelBuffer& out) {
  const BuiltinImage* image = FindBuiltinImage(name);
  // A miss returns before out is touched.
  if (!image) return false;
  out.width = image->width;
  out.height = image->height;
  out.pixels.assign(image->pixels, image->pixels + size_t(image->width) * size_t(image->height));
  return true;
}
