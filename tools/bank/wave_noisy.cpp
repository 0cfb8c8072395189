// Noisy and special shapes, and the table builder that finishes every family.
#include "tools/bank/det_math.h"
#include "tools/bank/noise.h"
#include "tools/bank/wave_families.h"

namespace bank {

namespace {

// A cycle of white noise, smoothed circularly by a moving average of `width` samples.
Cycle NoiseCycle(uint64_t seed, int width) {
  Noise noise(seed);
  Cycle raw{}, out{};
  for (double& s : raw) s = noise.White();
  for (int i = 0; i < WAVE_LENGTH; ++i) {
    double sum = 0;
    for (int k = 0; k < width; ++k) sum += raw[(i + k) % WAVE_LENGTH];
    out[i] = sum / width;
  }
  return out;
}

Cycle RandomSpectrum(int count, uint64_t seed) {
  Noise noise(seed);
  std::vector<double> a, p;
  for (int n = 1; n <= count; ++n) {
    a.push_back((n == 1 ? 1.0 : noise.Unit()) / n);
    p.push_back(noise.Unit());
  }
  return Harmonics(a, p);
}

Cycle Mix(const Cycle& a, double wa, const Cycle& b, double wb) {
  Cycle c{};
  for (int i = 0; i < WAVE_LENGTH; ++i) c[i] = wa * a[i] + wb * b[i];
  return c;
}

}  // namespace

Family SpecialFamily() {
  Cycle sine = Shape([](double t) { return SinCycles(t); });
  return {
      NoiseCycle(91, 3),
      NoiseCycle(92, 12),
      Mix(sine, 1.0, NoiseCycle(93, 2), 0.3),
      Shape([](double t) {  // softened pulse train: twelve cosines under a Hann taper
        double sum = 0;
        for (int n = 1; n <= 12; ++n)
          sum += (0.5 + 0.5 * Cos(PI * n / 13)) * SinCycles(n * t + 0.25);
        return Tanh(0.5 * sum);
      }),
      Shape([](double t) { return 0.6 * SinCycles(t) + SinCycles(t) * SinCycles(7 * t); }),
      Shape([](double t) { return SinCycles(t + 1.5 * t * t); }),
      Shape([](double t) { return t < 0.5 ? SinCycles(t) : 0.0; }),
      Shape([](double t) { return t > 0.6 && t < 0.7 ? 0.0 : SinCycles(t); }),
      RandomSpectrum(16, 98),
      Shape([](double t) { return Tanh(3.0 * (SinCycles(t) + 0.5 * SinCycles(5 * t + 0.1))); }),
  };
}

namespace {

using Samples = std::array<int8_t, WAVE_LENGTH>;

// Strength of the fundamental in the eight samples the top octave keeps when
// the cycle starts at `start`.
double TopOctaveFundamental(const Samples& c, int start) {
  double re = 0, im = 0;
  for (int i = 0; i < 8; ++i) {
    double v = c[(start + 32 * i) % WAVE_LENGTH];
    re += v * Cos(TWO_PI * i / 8);
    im += v * Sin(TWO_PI * i / 8);
  }
  return re * re + im * im;
}

// A held note starts at sample 0 and, when the next note takes over, ends
// after the last sample, so a cycle that starts where it rises through zero
// starts and ends without a click. Of the rising crossings nearest zero, the
// one whose top octave keeps the strongest fundamental wins; a pulse starts on
// its rising edge.
Samples StartOnRisingZero(const Samples& c) {
  constexpr int NEAR_ZERO = 4;
  if (c[0] >= -2 && c[0] <= 2) return c;
  int nearest = 128;
  auto rises_at = [&](int j) { return c[(j + WAVE_LENGTH - 1) % WAVE_LENGTH] < 0 && c[j] >= 0; };
  for (int j = 0; j < WAVE_LENGTH; ++j) {
    if (rises_at(j) && c[j] < nearest) nearest = c[j];
  }
  if (nearest > 127) return c;  // never rises through zero
  int best = -1;
  double best_strength = -1;
  for (int j = 0; j < WAVE_LENGTH; ++j) {
    if (!rises_at(j) || c[j] > (nearest > NEAR_ZERO ? nearest : NEAR_ZERO)) continue;
    double strength = TopOctaveFundamental(c, j);
    if (strength > best_strength) {
      best = j;
      best_strength = strength;
    }
  }
  Samples rotated{};
  for (int i = 0; i < WAVE_LENGTH; ++i) rotated[i] = c[(best + i) % WAVE_LENGTH];
  return rotated;
}

}  // namespace

std::vector<int8_t> BuildWaveTable() {
  const Family families[10] = {SineFamily(),    TriangleFamily(),    SawFamily(),   PulseFamily(),
                               OrganFamily(),   BrassStringFamily(), VowelFamily(), FmFamily(),
                               SteppedFamily(), SpecialFamily()};
  std::vector<int8_t> table;
  table.reserve(100 * WAVE_LENGTH);
  for (const Family& family : families) {
    for (const Cycle& shape : family) {
      double mean = 0, peak = 0;
      for (double s : shape) mean += s;
      mean /= WAVE_LENGTH;
      for (double s : shape) peak = Abs(s - mean) > peak ? Abs(s - mean) : peak;
      Samples cycle{};
      for (int i = 0; i < WAVE_LENGTH; ++i) {
        double v = Floor((shape[i] - mean) / peak * 127.0 + 0.5);
        cycle[i] = static_cast<int8_t>(Clamp(v, -128, 127));
      }
      cycle = StartOnRisingZero(cycle);
      table.insert(table.end(), cycle.begin(), cycle.end());
    }
  }
  return table;
}

}  // namespace bank
