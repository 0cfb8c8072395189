// The mixer's inner loops, kept apart so the benchmark and the mixer share
// exactly the code that runs per frame.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "sound/mixer.h"

// Adds `frames` frames of one buffer, read from the 32.32 `position` on by
// `step` per frame with linear interpolation, into interleaved stereo `out`.
// samples[index + 1] must exist for every index reached. Returns the position
// after the last frame.
inline uint64_t MixRun(const float* __restrict samples, uint64_t position, uint64_t step,
                       float gain_left, float gain_right, float* __restrict out, size_t frames) {
  for (size_t i = 0; i < frames; ++i) {
    uint32_t index = static_cast<uint32_t>(position >> 32);
    // The top 24 bits of the fraction convert to float exactly.
    float fraction = static_cast<float>(static_cast<int32_t>((position >> 8) & 0xffffffu)) *
                     (1.0f / 16777216.0f);
    float a = samples[index];
    float value = a + (samples[index + 1] - a) * fraction;
    out[2 * i] += value * gain_left;
    out[2 * i + 1] += value * gain_right;
    position += step;
  }
  return position;
}

// Leaves the mix untouched up to the knee and bends it smoothly towards, but
// never to, full scale above it.
inline void SoftKnee(float* values, size_t count) {
  constexpr float knee = Mixer::KNEE;
  constexpr float room = 1.0f - Mixer::KNEE;
  for (size_t i = 0; i < count; ++i) {
    float x = values[i];
    float magnitude = std::fabs(x);
    if (magnitude <= knee) continue;
    float t = (magnitude - knee) / room;
    values[i] = std::copysign(knee + room * t / (1.0f + t), x);
  }
}

inline void ToInt16(const float* values, int16_t* out, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    out[i] = static_cast<int16_t>(std::lrint(values[i] * 32767.0f));
  }
}
