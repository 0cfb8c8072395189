// RIFF WAVE images of 8-bit unsigned mono sounds.
#pragma once

#include <cstdint>
#include <vector>

namespace bank {

// The drum layout: an 18-byte format block at 20, a fact chunk, the byte count
// at 54 and the samples from 58.
std::vector<uint8_t> DrumImage(const std::vector<uint8_t>& samples, uint32_t rate);

// The canonical layout: a 16-byte format chunk and the data chunk at 36.
std::vector<uint8_t> CanonicalImage(const std::vector<uint8_t>& samples, uint32_t rate);

}  // namespace bank
