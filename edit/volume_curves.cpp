/*
 * Turns a record's position k among the range's n records into a new volume; the small fade at the
 * end goes by its step instead. The caller passes the records in list order, each to Next or Skip,
 * since k_ and the tremolo factor carry over between calls. Next handles the default and random
 * modes itself and sends the others through Value.
 */
#include "edit/volume_curves.h"

#include <algorithm>
#include <cmath>

#include "edit/random.h"

namespace {

constexpr double E1 = 1.718281828459045;  // e - 1
constexpr double TWO_PI = 6.283185307179586;
constexpr double MAX_VOLUME = 254;
constexpr double MAX_RANDOM_VOLUME = 250;

// 1 at k = 0, falling as exp((k / d)^power) rises; 1 throughout when d <= 0.
double FallingFactor(double k, double d, double power) {
  if (d <= 0) return 1;
  // Reaches 0 at k = d and goes negative beyond it, which StoreVolume turns into 0.
  return 1 - (std::exp(std::pow(k / d, power)) - 1) / E1;
}

// Falls from 1 at k = 0 to 0 at k = n.
double SteepFactor(double n, double k, double power) {
  return (std::exp(std::pow((n - k) / n, power)) - 1) / E1;
}

double VerySlowDivisor(int n) {
  if (n < 4) return n - 0.4000000059604645;
  if (n == 4) return 3.5;
  return static_cast<float>(n) - 0.8f;
}

// The last record has k = n - 1, so from n = 5 on the fade ends at 0. Shorter ranges end above it:
// with n = 4 and largest 100, k = 3 gives 36.
double SlowDivisor(int n) {
  if (n < 4) return n;
  if (n == 4) return 3.5;
  return n - 1;
}

// Factors of the small fade at the end for ranges spanning 0..3 steps,
// indexed by the distance from the first volume record.
constexpr double SHORT_END_FADES[4][4] = {
    {1, 0, 0, 0},
    {1, 0.92, 0, 0},
    {1, 0.95, 0.87, 0},
    {1, 0.95, 0.9, 0.75},
};

}  // namespace

uint8_t StoreVolume(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, MAX_VOLUME)); }

CurveShaper::CurveShaper(uint8_t mode, const CurveTerms& terms) : mode_(mode), terms_(terms) {}

bool CurveShaper::ChangesAnything() const {
  if (mode_ < CURVE_FADE_OUT_VERY_SLOW || mode_ > CURVE_FADE_IN_LINEAR) return false;
  if (mode_ == CURVE_TREMOLO_DECAY && terms_.n <= 1) return false;
  // A single record has no slope; Value would divide by n - 1 = 0.
  if (mode_ == CURVE_FADE_START_TO_END && terms_.n == 1) return false;
  return true;
}

void CurveShaper::Skip() {
  if (mode_ == CURVE_TREMOLO_DECAY) tremolo_ = std::min(1.3, tremolo_ + 0.0075);
  ++k_;
}

uint8_t CurveShaper::Next(int32_t x, uint8_t volume) {
  // Advanced before use, so the first record already gets 1.0275.
  if (mode_ == CURVE_TREMOLO_DECAY) tremolo_ = std::min(1.3, tremolo_ + 0.0075);
  uint8_t result;
  if (mode_ == CURVE_DEFAULT_VALUE) {
    result = terms_.default_volume;
  } else if (mode_ == CURVE_RANDOM) {
    double v = volume + Random();
    result = static_cast<uint8_t>(std::clamp(v, 0.0, MAX_RANDOM_VOLUME));
  } else {
    result = StoreVolume(Value(x, volume));
  }
  ++k_;
  return result;
}

double CurveShaper::Value(int32_t x, uint8_t volume) const {
  const double n = terms_.n;
  const double k = k_;
  const double m = terms_.largest;
  switch (mode_) {
    case CURVE_FADE_OUT_VERY_SLOW: return m * FallingFactor(k, VerySlowDivisor(terms_.n), 4);
    case CURVE_FADE_OUT_SLOW: return m * FallingFactor(k, SlowDivisor(terms_.n), 2);
    case CURVE_FADE_OUT_LINEAR: return m / n * (n - k);
    case CURVE_FADE_OUT_FAST: return m * SteepFactor(n, k, 2);
    case CURVE_FADE_OUT_VERY_FAST: return m * SteepFactor(n, k, 4);
    case CURVE_FADE_OUT_S: {
      // The first h records fall from m towards half, the rest from half towards 0. With n = 5 and
      // m = 100, h is 3 and the volumes are 100, 94, 73, 50, 12.
      const int h = std::max(1, (terms_.n + 1) / 2);
      const double d = n * 0.5;
      const double half = m * 0.5;
      if (k_ < h) return half * FallingFactor(k, d, 2) + half;
      const double j = k_ - h;
      const double f = d <= 0 ? 1 : SteepFactor(d, j, 2);
      return m * f * 0.5;
    }
    case CURVE_FADE_OUT_SMALL_AT_END: return SmallAtEnd(x);
    case CURVE_TREMOLO_DECAY: {
      const double base = m * FallingFactor(k, n - 0.800000011920929, 2);
      return k_ % 2 == 0 ? base * tremolo_ : base / tremolo_;
    }
    case CURVE_FADE_START_TO_END:
      // A straight line that hits both ends: 200 to 100 over n = 5 gives 200, 175, 150, 125, 100.
      return double(terms_.first_volume - terms_.last_volume) / (n - 1) * (n - 1 - k) +
             terms_.last_volume;
    case CURVE_FADE_IN_SLOW: return terms_.n == 1 ? m : m / ((n - 1) * (n - 1)) * (k * k);
    case CURVE_FADE_IN_LINEAR: return terms_.n == 1 ? m : m / (n - 1) * k;
    default: return volume;
  }
}

// Only the last three steps of the range are lowered; every other volume
// record is set to the head's volume.
double CurveShaper::SmallAtEnd(int32_t x) const {
  const double w = terms_.head_volume;
  const int64_t span = int64_t{terms_.last_x} - terms_.first_x;
  // Indexed by step, not by record, so x must lie within first_x..last_x. With span 3 and head
  // volume 200, the steps give 200, 190, 180, 150.
  if (span < 4) return w * SHORT_END_FADES[span][x - terms_.first_x];
  if (x == terms_.last_x - 2) return w * 0.92;
  if (x == terms_.last_x - 1) return w * 0.87;
  if (x == terms_.last_x) return w * 0.55;
  return w;
}

// A normally distributed step with standard deviation 12 (Box-Muller).
double CurveShaper::Random() const {
  double u;
  do {
    // Zero is drawn again because its logarithm is infinite.
    u = NextRandom() / double(RANDOM_MAX);
  } while (u == 0);
  const double g = std::sqrt(-2 * std::log(u));
  const double a = NextRandom() / double(RANDOM_MAX) * TWO_PI;
  const double c = k_ % 2 == 0 ? std::sin(a) : std::cos(a);
  return 12 * g * c;
}
