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

// The voices are summed in fixed point, MIX_ONE to full scale: each voice's
// frame is rounded once to it and the whole numbers add up exactly, so the
// sum does not depend on the order the buffers are visited in (which slots
// they hold: a window that built its voices twice has them elsewhere than a
// render). Float sums would differ in the last bit, and now and then by one
// in the 16-bit output. 2^-22 is far below a 16-bit step, and 512 voices at
// full level stay inside 32 bits.
constexpr float MIX_ONE = 4194304.0f;  // 2^22

// Adds `frames` frames of one buffer, read from the 32.32 `position` on by
// `step` per frame with linear interpolation, into the fixed-point channels
// `left` and `right`; the gains are in MIX_ONE units. pairs[2 × index + 1]
// must exist for every index reached. Returns the position after the last
// frame.
uint64_t MixRun(const float* pairs, uint64_t position, uint64_t step, float gain_left,
                float gain_right, int32_t* left, int32_t* right, size_t frames);

// Interleaves two fixed-point channels into stereo frames of floats.
void Interleave(const int32_t* left, const int32_t* right, float* out, size_t frames);

// Leaves each value up to Mixer::KNEE (0.75) in magnitude untouched and bends
// larger ones smoothly towards, but never to, 1.
void SoftKnee(float* values, size_t count);

// Scales to 16 bits, rounding to nearest, ties to even.
void ToInt16(const float* values, int16_t* out, size_t count);
