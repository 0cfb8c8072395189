/*
 * Creates, shapes and mixes vectors of samples that the recipes pass from one function to the
 * next, mostly changing them in place. Finish is the last step and turns the result into bytes.
 * Levels may drift beyond 1 on the way, since Finish scales by the peak.
 */
#include "tools/bank/signal.h"

#include "tools/bank/det_math.h"
#include "tools/bank/noise.h"

namespace bank {

// Rounds to the nearest sample: 0.012 s is 264.6 samples and gives 265.
size_t SamplesFor(double seconds) { return static_cast<size_t>(seconds * RATE + 0.5); }

Signal WhiteNoise(double seconds, uint64_t seed) {
  Noise noise(seed);
  Signal s(SamplesFor(seconds));
  for (double& x : s) x = noise.White();
  return s;
}

Signal Glide(double seconds, double from_hz, double to_hz, double glide) {
  Signal s(SamplesFor(seconds));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    s[i] = SinCycles(phase);
    // The phase is summed step by step, so a changing pitch bends the wave without jumps, and each
    // sound starts at zero.
    phase += (to_hz + (from_hz - to_hz) * Exp(-TimeOf(i) / glide)) / RATE;
  }
  return s;
}

Signal MetalCluster(double seconds, double scale) {
  const double base[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
  Signal s(SamplesFor(seconds));
  for (double hz : base) {
    double step = hz * scale / RATE;
    // Six squares of one sixth each keep the sum within -1 to 1.
    for (size_t i = 0; i < s.size(); ++i) s[i] += Frac(step * i) < 0.5 ? 1.0 / 6 : -1.0 / 6;
  }
  return s;
}

void Decay(Signal& s, double tau, double delay) {
  for (size_t i = 0; i < s.size(); ++i) {
    double t = TimeOf(i) - delay;
    if (t > 0) s[i] *= Exp(-t / tau);
  }
}

void Attack(Signal& s, double seconds) {
  size_t n = SamplesFor(seconds);
  // A time too short for one sample gives n = 0, and the loop then never divides by it.
  for (size_t i = 0; i < n && i < s.size(); ++i) s[i] *= 0.5 - 0.5 * Cos(PI * i / n);
}

void Gate(Signal& s, double open, double release) {
  for (size_t i = 0; i < s.size(); ++i) {
    double t = TimeOf(i) - open;
    if (t > release)
      s[i] = 0;
    else if (t > 0)
      s[i] *= 0.5 + 0.5 * Cos(PI * t / release);
  }
}

void Drive(Signal& s, double amount) {
  double peak = 0;
  for (double x : s) peak = Abs(x) > peak ? Abs(x) : peak;
  // A silent signal has no peak to divide by and stays as it is.
  if (peak == 0) return;
  for (double& x : s) x = Tanh(amount * x / peak) / Tanh(amount);
}

void Add(Signal& into, const Signal& s, double gain, double delay) {
  size_t offset = SamplesFor(delay);
  // Grows the target when needed, so a recipe can start from an empty signal; a shorter addition
  // leaves the length alone.
  if (into.size() < offset + s.size()) into.resize(offset + s.size(), 0.0);
  for (size_t i = 0; i < s.size(); ++i) into[offset + i] += gain * s[i];
}

void Reverse(Signal& s) {
  // Here j is one past the element to swap, so an empty signal needs no special case.
  for (size_t i = 0, j = s.size(); i + 1 < j; ++i, --j) {
    double t = s[i];
    s[i] = s[j - 1];
    s[j - 1] = t;
  }
}

std::vector<uint8_t> Finish(const Signal& s, double peak_fraction, double tail_fade) {
  const double full = 124.0 * peak_fraction;
  double peak = 0;
  for (double x : s) peak = Abs(x) > peak ? Abs(x) : peak;
  if (peak == 0) return std::vector<uint8_t>(2, 128);
  // Keep everything up to the last sample still worth a step of the output.
  size_t end = s.size();
  while (end > 0 && Abs(s[end - 1]) / peak * full < 0.75) --end;
  // At least 265 samples, or more by tail_fade, but at most a quarter of the length, so that short
  // sounds keep their body.
  size_t fade_out = SamplesFor(0.012);
  size_t length = end + fade_out < s.size() ? end + fade_out : s.size();
  length += length % 2;  // even sizes keep the RIFF chunks word-aligned
  size_t fade_in = SamplesFor(0.0006);
  auto proportional = static_cast<size_t>(tail_fade * static_cast<double>(length));
  if (fade_out < proportional) fade_out = proportional;
  if (fade_out > length / 4) fade_out = length / 4;

  Signal shaped(length, 0.0);
  double shaped_peak = 0;
  // Rounding up to an even length can go one past the input; that sample stays zero.
  for (size_t i = 0; i < length && i < s.size(); ++i) {
    double x = s[i];
    if (i < fade_in) x *= 0.5 - 0.5 * Cos(PI * i / fade_in);
    size_t from_end = length - 1 - i;
    if (from_end < fade_out) x *= 0.5 - 0.5 * Cos(PI * from_end / fade_out);
    shaped[i] = x;
    shaped_peak = Abs(x) > shaped_peak ? Abs(x) : shaped_peak;
  }
  std::vector<uint8_t> out(length, 128);
  for (size_t i = 0; i < length; ++i) {
    // The fades can lower the peak, so it is measured again. At full level the bytes run from 4 to
    // 252 around 128.
    out[i] = static_cast<uint8_t>(128.0 + Floor(shaped[i] / shaped_peak * full + 0.5));
  }
  return out;
}

}  // namespace bank
