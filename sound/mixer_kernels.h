// The mixer's per-frame loops.
//
// A buffer is mixed from pairs (sample i, sample i+1 − sample i), so a frame
// reads one pair and interpolates with one multiply and one add. The loops
// for AVX2, SSE2 and plain C++ do the same float operations in the same order
// on every frame, so which one runs, and where a block starts, never changes
// the result.
#pragma once

#include <cstddef>
#include <cstdint>

// Adds `frames` frames of one buffer, read from the 32.32 `position` on by
// `step` per frame with linear interpolation, into the channels `left` and
// `right`. pairs[2 × index + 1] must exist for every index reached. Returns
// the position after the last frame.
uint64_t MixRun(const float* pairs, uint64_t position, uint64_t step, float gain_left,
                float gain_right, float* left, float* right, size_t frames);

// Interleaves two channels into stereo frames.
void Interleave(const float* left, const float* right, float* out, size_t frames);

// Leaves each value up to Mixer::KNEE (0.75) in magnitude untouched and bends
// larger ones smoothly towards, but never to, 1.
void SoftKnee(float* values, size_t count);

// Scales to 16 bits, rounding to nearest, ties to even.
void ToInt16(const float* values, int16_t* out, size_t count);
