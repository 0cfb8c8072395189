// The whole built-in sound bank, resource by resource.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bank {

struct Resource {
  std::string name;
  std::vector<uint8_t> bytes;
};

// "WAVE100", the 42 drums in drum-number order, "METRO01" and "METRO02".
// The drum "Cat" is also the extra sound "CAT": names compare without case,
// so one image serves both, in the drum layout, which is a complete RIFF WAVE
// for any player that walks the chunks.
std::vector<Resource> BuildSoundBank();

}  // namespace bank
