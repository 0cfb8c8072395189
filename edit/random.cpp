#include "edit/random.h"

#include <cstdint>

namespace {
// Linear congruential generator; 32 bits of state, the top bits give the result.
constexpr uint32_t RANDOM_START = 1;
uint32_t random_state = RANDOM_START;
}  // namespace

int NextRandom() {
  random_state = random_state * 1103515245u + 12345u;
  return static_cast<int>((random_state >> 16) & RANDOM_MAX);
}

void ResetRandom() { random_state = RANDOM_START; }
