// A small seeded generator (PCG32) so every noise in the bank is reproducible.
#pragma once

#include <cstdint>

namespace bank {

class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {
    Next();
  }

  uint32_t Next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // Uniform in [-1, 1).
  double White() { return static_cast<double>(Next() >> 8) / 8388608.0 - 1.0; }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 8) / 16777216.0; }

 private:
  uint64_t state_;
};

}  // namespace bank
