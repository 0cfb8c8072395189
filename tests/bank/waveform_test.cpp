// The 100 waveforms: one clean sine first, all distinct, centred, loud, and
// families of comparable loudness.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "bank/bank_samples.h"

using namespace banktest;

namespace {

double WaveMean(int w) {
  double sum = 0;
  for (int i = 0; i < 256; ++i) sum += WaveSample(w, i);
  return sum / 256;
}

double WaveRms(int w) {
  double sum = 0;
  for (int i = 0; i < 256; ++i) sum += WaveSample(w, i) * WaveSample(w, i);
  return std::sqrt(sum / 256);
}

// Amplitude of harmonic n of a cycle of `length` samples taken every `step`.
double HarmonicAmplitude(int w, int n, int step) {
  double re = 0, im = 0;
  int length = 256 / step;
  for (int i = 0; i < length; ++i) {
    re += WaveSample(w, i * step) * std::cos(2 * M_PI * n * i / length);
    im += WaveSample(w, i * step) * std::sin(2 * M_PI * n * i / length);
  }
  return 2 * std::hypot(re, im) / length;
}

}  // namespace

TEST(Waveforms, FirstIsACleanSine) {
  for (int i = 0; i < 256; ++i) {
    EXPECT_NEAR(WaveSample(0, i), 127 * std::sin(2 * M_PI * i / 256), 0.51) << i;
  }
}

TEST(Waveforms, AllDistinct) {
  std::set<std::vector<int8_t>> seen;
  for (int w = 0; w < 100; ++w) {
    std::vector<int8_t> cycle;
    for (int i = 0; i < 256; ++i) cycle.push_back(WaveSample(w, i));
    EXPECT_TRUE(seen.insert(cycle).second) << "waveform " << w << " repeats an earlier one";
  }
}

// Waveforms that differ only in the phases of their harmonics sound the same.
TEST(Waveforms, AllSoundDifferent) {
  auto spectrum = [](int w) {
    std::vector<double> db;
    for (int n = 1; n <= 32; ++n) db.push_back(20 * std::log10(HarmonicAmplitude(w, n, 1) + 0.5));
    return db;
  };
  std::vector<std::vector<double>> spectra;
  for (int w = 0; w < 100; ++w) spectra.push_back(spectrum(w));
  for (int a = 0; a < 100; ++a) {
    for (int b = a + 1; b < 100; ++b) {
      double largest = 0;
      for (int n = 0; n < 32; ++n)
        largest = std::max(largest, std::abs(spectra[a][n] - spectra[b][n]));
      EXPECT_GT(largest, 1.5) << "waveforms " << a << " and " << b << " have the same harmonics";
    }
  }
}

// A held note starts from silence on sample 0 and, when the next note takes
// over, falls silent after sample 255. Starting where the cycle rises through
// zero makes neither step larger than the step the cycle makes at its own wrap.
TEST(Waveforms, NotesStartAndEndWithoutAClick) {
  for (int w = 0; w < 100; ++w) {
    int first = WaveSample(w, 0), last = WaveSample(w, 255);
    EXPECT_GE(first, -2) << "waveform " << w << " does not start rising";
    EXPECT_LE(std::abs(first), std::max(2, std::abs(first - last))) << "waveform " << w;
  }
}

TEST(Waveforms, CentredAndLoud) {
  for (int w = 0; w < 100; ++w) {
    EXPECT_LE(std::abs(WaveMean(w)), 2.0) << "waveform " << w;
    int peak = 0;
    for (int i = 0; i < 256; ++i)
      peak = std::max(peak, std::abs(static_cast<int>(WaveSample(w, i))));
    EXPECT_GE(peak, 100) << "waveform " << w;
  }
}

// Row 3 holds the pulses, whose loudness falls with the duty on purpose.
TEST(Waveforms, FamiliesWithinSixDecibels) {
  std::vector<double> family_db;
  for (int row = 0; row < 10; ++row) {
    if (row == 3) continue;
    double power = 0;
    for (int w = row * 10; w < row * 10 + 10; ++w) power += WaveRms(w) * WaveRms(w);
    family_db.push_back(10 * std::log10(power / 10));
  }
  auto [low, high] = std::minmax_element(family_db.begin(), family_db.end());
  EXPECT_LE(*high - *low, 6.0);
}

// The top octave keeps every 32nd sample; the tone must keep a fundamental
// there rather than fold into near silence or an octave higher.
TEST(Waveforms, TopOctaveKeepsTheFundamental) {
  for (int w = 0; w < 100; ++w) {
    EXPECT_GE(HarmonicAmplitude(w, 1, 32), 12.0) << "waveform " << w;
  }
}
