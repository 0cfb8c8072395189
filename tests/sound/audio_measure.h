// Measurements on rendered interleaved stereo, shared by the sound tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// One channel (0 = left, 1 = right) of interleaved stereo as doubles.
inline std::vector<double> Channel(const std::vector<int16_t>& stereo, int channel) {
  std::vector<double> out(stereo.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i + channel];
  return out;
}

inline double Peak(const std::vector<double>& x) {
  double peak = 0;
  for (double v : x) peak = std::max(peak, std::fabs(v));
  return peak;
}

inline double Rms(const std::vector<double>& x, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, x.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += x[i] * x[i];
  return to > from ? std::sqrt(sum / (to - from)) : 0.0;
}

// The fundamental of a periodic signal, found as the autocorrelation peak
// between 0.8 and 1.25 times the expected period, refined by a parabola. A
// pitch more than 20 % off shows as a peak at the edge of the search.
inline double MeasureFrequency(const std::vector<double>& x, double rate, double expected_hz) {
  double period = rate / expected_hz;
  size_t lo = static_cast<size_t>(period * 0.8), hi = static_cast<size_t>(period * 1.25) + 1;
  size_t window = x.size() - hi - 1;
  auto correlation = [&](size_t lag) {
    double sum = 0;
    for (size_t i = 0; i < window; ++i) sum += x[i] * x[i + lag];
    return sum;
  };
  std::vector<double> c(hi + 2);
  size_t best = lo;
  for (size_t lag = lo - 1; lag <= hi + 1; ++lag) c[lag] = correlation(lag);
  for (size_t lag = lo; lag <= hi; ++lag) {
    if (c[lag] > c[best]) best = lag;
  }
  double denominator = c[best - 1] - 2 * c[best] + c[best + 1];
  double shift = denominator != 0 ? 0.5 * (c[best - 1] - c[best + 1]) / denominator : 0.0;
  return rate / (best + shift);
}

// Index of the last frame whose magnitude exceeds `threshold`, or -1.
inline long LastAbove(const std::vector<double>& x, double threshold) {
  for (long i = static_cast<long>(x.size()) - 1; i >= 0; --i) {
    if (std::fabs(x[i]) > threshold) return i;
  }
  return -1;
}
