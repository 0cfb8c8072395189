// Feeds arbitrary bytes to the theme image reader, run-length streams among
// them. A refused image must leave the buffer untouched and say why; an
// accepted one must be within the side limit, hold exactly its pixels and
// report no problem.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "view/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PixelBuffer image(1, 1, 0xff123456u);
  BmpProblem problem = BmpProblem::Missing;
  const bool decoded = DecodeBmp(std::span<const uint8_t>(data, size), image, &problem);
  if (decoded != (problem == BmpProblem::None)) std::abort();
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
