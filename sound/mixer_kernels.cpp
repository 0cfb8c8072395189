/*
 * Turns voices into output samples in stages: MixRun adds one buffer at a time into integer left
 * and right sums, Interleave converts the finished sums to stereo floats, SoftKnee bends loud
 * values and ToInt16 rounds them to 16 bits. The wide loops hand their leftover frames down, AVX2
 * to SSE2 to plain, passing on a position already advanced. That works because each width performs
 * the same float operations per frame, so a change to the arithmetic in one must be repeated in
 * the others. Apart from the cached CPU check, nothing is kept between calls; the caller carries
 * the returned position into its next run.
 */
#include "sound/mixer_kernels.h"

#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KANTIVA_X86 1
#endif

namespace {

// 2^-24, a power of two, so scaling the 24-bit fraction loses nothing.
constexpr float FRACTION_SCALE = 1.0f / 16777216.0f;

// The top 24 bits of a 32.32 position's fraction, which convert to float exactly.
int32_t Fraction24(uint64_t position) { return static_cast<int32_t>((position >> 8) & 0xffffffu); }

// The reference arithmetic, and the tail of the SSE2 loop. Position 0x280000000 is index 2 with
// fraction 0x800000 × 2^-24 = 0.5, so a pair of (100, 20) gives 110 before the gains.
uint64_t MixRunPlain(const float* __restrict pairs, uint64_t position, uint64_t step,
                     float gain_left, float gain_right, int32_t* __restrict left,
                     int32_t* __restrict right, size_t frames) {
  for (size_t i = 0; i < frames; ++i) {
    const float* pair = pairs + 2 * (position >> 32);
    float fraction = static_cast<float>(Fraction24(position)) * FRACTION_SCALE;
    float value = pair[0] + pair[1] * fraction;
    left[i] += static_cast<int32_t>(std::lrint(value * gain_left));
    right[i] += static_cast<int32_t>(std::lrint(value * gain_right));
    position += step;
  }
  return position;
}

#if KANTIVA_X86

// Rounds to the nearest whole number, ties to even, as std::lrint does in the
// default rounding mode, and adds to the four or eight sums at `sums`.
void AddRounded(int32_t* sums, __m128 values) {
  __m128i* at = reinterpret_cast<__m128i*>(sums);
  _mm_storeu_si128(at, _mm_add_epi32(_mm_loadu_si128(at), _mm_cvtps_epi32(values)));
}

// The attribute permits AVX2 here even when the build's baseline lacks it, so this may be reached
// only behind HasAvx2(). Enabling fma as well could let the compiler fuse a multiply and an add in
// such functions, which rounds once instead of twice and breaks equality with the other loops.
__attribute__((target("avx2"))) void AddRounded(int32_t* sums, __m256 values) {
  __m256i* at = reinterpret_cast<__m256i*>(sums);
  _mm256_storeu_si256(at, _mm256_add_epi32(_mm256_loadu_si256(at), _mm256_cvtps_epi32(values)));
}

// Fetches a sample and its difference with one 8-byte load, leaving the upper two lanes zero for
// the movelh that joins two pairs.
__m128 Pair(const float* pairs, uint64_t position) {
  return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(pairs + 2 * (position >> 32))));
}

// Four frames per turn.
uint64_t MixRunSse2(const float* __restrict pairs, uint64_t position, uint64_t step,
                    float gain_left, float gain_right, int32_t* __restrict left,
                    int32_t* __restrict right, size_t frames) {
  const __m128 left_gain = _mm_set1_ps(gain_left), right_gain = _mm_set1_ps(gain_right);
  const __m128 scale = _mm_set1_ps(FRACTION_SCALE);
  // The low 32 bits of the positions advance alone: carries only reach the index.
  __m128i low = _mm_setr_epi32(
      static_cast<int32_t>(position), static_cast<int32_t>(position + step),
      static_cast<int32_t>(position + 2 * step), static_cast<int32_t>(position + 3 * step));
  // Cutting 4 × step to 32 bits drops only whole samples, which `position` counts. A step of 1.5
  // advances 6.0 per turn, so the low half is 0 and the lanes' fractions repeat.
  const __m128i low_step = _mm_set1_epi32(static_cast<int32_t>(4 * step));
  size_t i = 0;
  for (; i + 4 <= frames; i += 4) {
    __m128 p01 = _mm_movelh_ps(Pair(pairs, position), Pair(pairs, position + step));
    __m128 p23 = _mm_movelh_ps(Pair(pairs, position + 2 * step), Pair(pairs, position + 3 * step));
    position += 4 * step;
    // p01 holds sample, difference, sample, difference; the even lanes of both registers give the
    // four samples in frame order, the odd lanes the four differences.
    __m128 base = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0));
    __m128 slope = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1));
    // The unsigned shift leaves 24 bits, so the signed conversion never sees a negative number and
    // is exact.
    __m128 fraction = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(low, 8)), scale);
    low = _mm_add_epi32(low, low_step);
    __m128 value = _mm_add_ps(base, _mm_mul_ps(slope, fraction));
    AddRounded(left + i, _mm_mul_ps(value, left_gain));
    AddRounded(right + i, _mm_mul_ps(value, right_gain));
  }
  return MixRunPlain(pairs, position, step, gain_left, gain_right, left + i, right + i, frames - i);
}

// Eight frames per turn.
__attribute__((target("avx2"))) uint64_t MixRunAvx2(const float* __restrict pairs,
                                                    uint64_t position, uint64_t step,
                                                    float gain_left, float gain_right,
                                                    int32_t* __restrict left,
                                                    int32_t* __restrict right, size_t frames) {
  const __m256 left_gain = _mm256_set1_ps(gain_left), right_gain = _mm256_set1_ps(gain_right);
  const __m256 scale = _mm256_set1_ps(FRACTION_SCALE);
  __m256i low = _mm256_setr_epi32(
      static_cast<int32_t>(position), static_cast<int32_t>(position + step),
      static_cast<int32_t>(position + 2 * step), static_cast<int32_t>(position + 3 * step),
      static_cast<int32_t>(position + 4 * step), static_cast<int32_t>(position + 5 * step),
      static_cast<int32_t>(position + 6 * step), static_cast<int32_t>(position + 7 * step));
  const __m256i low_step = _mm256_set1_epi32(static_cast<int32_t>(8 * step));
  size_t i = 0;
  for (; i + 8 <= frames; i += 8) {
    __m128 p01 = _mm_movelh_ps(Pair(pairs, position), Pair(pairs, position + step));
    __m128 p23 = _mm_movelh_ps(Pair(pairs, position + 2 * step), Pair(pairs, position + 3 * step));
    __m128 p45 = _mm_movelh_ps(Pair(pairs, position + 4 * step), Pair(pairs, position + 5 * step));
    __m128 p67 = _mm_movelh_ps(Pair(pairs, position + 6 * step), Pair(pairs, position + 7 * step));
    position += 8 * step;
    // The 256-bit shuffle works within each 128-bit half, so frames 0-1 are paired with 4-5, and
    // 2-3 with 6-7, to come out in order.
    __m256 p0145 = _mm256_insertf128_ps(_mm256_castps128_ps256(p01), p45, 1);
    __m256 p2367 = _mm256_insertf128_ps(_mm256_castps128_ps256(p23), p67, 1);
    __m256 base = _mm256_shuffle_ps(p0145, p2367, _MM_SHUFFLE(2, 0, 2, 0));  // frames 0-3 | 4-7
    __m256 slope = _mm256_shuffle_ps(p0145, p2367, _MM_SHUFFLE(3, 1, 3, 1));
    __m256 fraction = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(low, 8)), scale);
    low = _mm256_add_epi32(low, low_step);
    __m256 value = _mm256_add_ps(base, _mm256_mul_ps(slope, fraction));
    AddRounded(left + i, _mm256_mul_ps(value, left_gain));
    AddRounded(right + i, _mm256_mul_ps(value, right_gain));
  }
  // The SSE code after this runs slowly while the upper halves are dirty.
  _mm256_zeroupper();
  // At most seven frames remain: a run of 15 goes 8 here, 4 in SSE2 and 3 in the plain loop.
  return MixRunSse2(pairs, position, step, gain_left, gain_right, left + i, right + i, frames - i);
}

bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();  // may run before the constructor that would call it
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

#endif

// The knee leaves a power-of-two room, so scaling by its inverse is exact.
constexpr float KNEE = 0.75f;
constexpr float ROOM = 1.0f - KNEE;
constexpr float INVERSE_ROOM = 4.0f;
// Stops the build if KNEE changes without its matching INVERSE_ROOM.
static_assert(ROOM * INVERSE_ROOM == 1.0f);

float SoftKneeValue(float x) {
  float magnitude = std::fabs(x);
  if (magnitude <= KNEE) return x;
  float t = (magnitude - KNEE) * INVERSE_ROOM;
  return std::copysign(KNEE + ROOM * t / (1.0f + t), x);
}

}  // namespace

// Adds to what the channels already hold, so they must be cleared before a block's first buffer.
uint64_t MixRun(const float* pairs, uint64_t position, uint64_t step, float gain_left,
                float gain_right, int32_t* left, int32_t* right, size_t frames) {
#if KANTIVA_X86
  if (HasAvx2())
    return MixRunAvx2(pairs, position, step, gain_left, gain_right, left, right, frames);
  return MixRunSse2(pairs, position, step, gain_left, gain_right, left, right, frames);
#else
  return MixRunPlain(pairs, position, step, gain_left, gain_right, left, right, frames);
#endif
}

void Interleave(const int32_t* left, const int32_t* right, float* out, size_t frames) {
  constexpr float TO_FULL_SCALE = 1.0f / MIX_ONE;  // a power of two: exact
  for (size_t i = 0; i < frames; ++i) {
    // Sums up to 2^24, four times full scale, convert to float exactly; larger ones may round.
    out[2 * i] = static_cast<float>(left[i]) * TO_FULL_SCALE;
    out[2 * i + 1] = static_cast<float>(right[i]) * TO_FULL_SCALE;
  }
}

void SoftKnee(float* values, size_t count) {
  size_t i = 0;
#if KANTIVA_X86
  // SoftKneeValue's operations, four at a time, without branches: whether a
  // loud mix crosses the knee is too random to predict.
  const __m128 knee = _mm_set1_ps(KNEE);
  const __m128 room = _mm_set1_ps(ROOM);
  const __m128 inverse_room = _mm_set1_ps(INVERSE_ROOM);
  const __m128 one = _mm_set1_ps(1.0f);
  // Only the sign bit is set: andnot with it gives the magnitude, and `and` extracts the sign to
  // put back on the bent value.
  const __m128 sign = _mm_set1_ps(-0.0f);
  for (; i + 4 <= count; i += 4) {
    __m128 x = _mm_loadu_ps(values + i);
    __m128 magnitude = _mm_andnot_ps(sign, x);
    // Strictly greater, so a value exactly at the knee passes through as in SoftKneeValue.
    __m128 above = _mm_cmpgt_ps(magnitude, knee);
    // Lanes below the knee get t = 0, so no lane ever divides by zero.
    __m128 t = _mm_max_ps(_mm_mul_ps(_mm_sub_ps(magnitude, knee), inverse_room), _mm_setzero_ps());
    __m128 bent = _mm_add_ps(knee, _mm_div_ps(_mm_mul_ps(room, t), _mm_add_ps(one, t)));
    bent = _mm_or_ps(bent, _mm_and_ps(sign, x));
    // Each mask lane is all ones or all zeros, so this picks the bent value or the original x, bit
    // for bit.
    _mm_storeu_ps(values + i, _mm_or_ps(_mm_and_ps(above, bent), _mm_andnot_ps(above, x)));
  }
#endif
  for (; i < count; ++i) values[i] = SoftKneeValue(values[i]);
}

// Expects values within ±1, as SoftKnee leaves them. Full scale maps to ±32767, so −32768 is not
// produced; 0.875 becomes 28671.
void ToInt16(const float* values, int16_t* out, size_t count) {
  size_t i = 0;
#if KANTIVA_X86
  const __m128 scale = _mm_set1_ps(32767.0f);
  for (; i + 8 <= count; i += 8) {
    __m128i low = _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(values + i), scale));
    __m128i high = _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(values + i + 4), scale));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(low, high));
  }
#endif
  for (; i < count; ++i) out[i] = static_cast<int16_t>(std::lrint(values[i] * 32767.0f));
}
