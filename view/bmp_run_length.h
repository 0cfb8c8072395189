// The run-length compression of 4- and 8-bit BMP images: pairs of a count and
// a palette index (two alternating indices for 4 bits), or a zero and an
// escape: 0 ends the line, 1 the image, 2 skips right and up by the next two
// bytes, and 3 or more gives that many indices as they are, padded to an even
// number of bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The palette indices of a width x height image, row by row in the order the
// file stores them (the first is the bottom row unless the image is
// top-down); pixels the stream skips or never reaches are index 0, and a run
// past the end of its row is cut there. False for a stream that ends before
// its end-of-image mark while rows are still to come; nothing outside the
// stream is read.
bool DecodeRunLength(std::span<const uint8_t> stream, uint32_t bits, int32_t width, int32_t height,
                     std::vector<uint8_t>& indices);
