// The built-in sound data, embedded in the program: "WAVE100" (the waveform
// table), the 42 drum images, "METRO01", "METRO02" and "CAT".
#pragma once

#include <cstdint>
#include <span>

// Finds a sound resource by name, comparing case-insensitively; empty when absent.
std::span<const uint8_t> FindSoundResource(const char* name);
