// Feeds arbitrary bytes to the theme image reader. A refused image must leave
// the buffer untouched; an accepted one must be within the side limit and
// hold exactly its pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "view/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PixelBuffer image(1, 1, 0xff123456u);
  const bool decoded = DecodeBmp(std::span<const uint8_t>(data, size), image);
  if (!decoded && (image.width != 1 || image.height != 1 || image.pixels.size() != 1 ||
                   image.pixels[0] != 0xff123456u)) {
    std::abort();
  }
  if (decoded && (image.width < 1 || image.height < 1 || image.width > MAX_IMAGE_SIDE ||
                  image.height > MAX_IMAGE_SIDE ||
                  image.pixels.size() != size_t(image.width) * size_t(image.height))) {
    std::abort();
  }
  return 0;
}
