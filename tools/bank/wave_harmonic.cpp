// The spectral families: organ registrations, brass and strings, vowels, FM.
#include "tools/bank/det_math.h"
#include "tools/bank/noise.h"
#include "tools/bank/wave_families.h"

namespace bank {

namespace {

// Spreads the phases so that rich spectra keep a moderate crest factor.
std::vector<double> ScatteredPhases(int count, uint64_t seed) {
  Noise noise(seed);
  std::vector<double> phase;
  for (int n = 0; n < count; ++n) phase.push_back(n == 0 ? 0.0 : noise.Unit());
  return phase;
}

// Harmonic n gets n^-slope, times a resonance bump centred on harmonic `centre`.
std::vector<double> SlopedSpectrum(int count, double slope, double centre, double bump,
                                   double width) {
  std::vector<double> a;
  for (int n = 1; n <= count; ++n) {
    double d = (n - centre) / width;
    a.push_back(Pow(n, -slope) * (1 + bump * Exp(-d * d)));
  }
  return a;
}

struct Vowel {
  double f1, f2, f3;  // formant frequencies in Hz
  double pitch;       // the sung pitch the formants are placed for
};

// Glottal-like 1/n source shaped by three formant peaks.
Cycle VowelCycle(const Vowel& v, uint64_t seed) {
  const int count = 24;
  const double weights[3] = {1.0, 0.7, 0.35};
  const double formants[3] = {v.f1, v.f2, v.f3};
  std::vector<double> a;
  for (int n = 1; n <= count; ++n) {
    double hz = n * v.pitch, gain = 0.08;
    for (int k = 0; k < 3; ++k) {
      double d = (hz - formants[k]) / (90.0 + 0.06 * formants[k]);
      gain += weights[k] * Exp(-d * d);
    }
    a.push_back(gain / Pow(n, 0.5));
  }
  a[0] += 0.35;  // keeps the pitch clear in the octaves that fold high harmonics away
  return Harmonics(a, ScatteredPhases(count, seed));
}

Cycle Fm(double carrier, double modulator, double index) {
  return Shape(
      [=](double t) { return SinCycles(carrier * t + index / TWO_PI * SinCycles(modulator * t)); });
}

// One-operator feedback FM, iterated to its fixed point at every sample.
Cycle FeedbackFm(double feedback) {
  return Shape([=](double t) {
    double y = 0;
    for (int i = 0; i < 40; ++i) y = SinCycles(t + feedback / TWO_PI * y);
    return y;
  });
}

}  // namespace

Cycle Harmonics(const std::vector<double>& amplitude, const std::vector<double>& phase) {
  Cycle c{};
  for (size_t n = 0; n < amplitude.size(); ++n) {
    if (amplitude[n] == 0) continue;
    double p = n < phase.size() ? phase[n] : 0.0;
    for (int i = 0; i < WAVE_LENGTH; ++i) {
      c[i] += amplitude[n] * SinCycles((n + 1.0) * i / WAVE_LENGTH + p);
    }
  }
  return c;
}

Family OrganFamily() {
  // Drawbar registrations over the harmonics 1, 2, 3, 4, 5, 6, 8 (8' up to 1').
  const double bars[10][7] = {
      {8, 8, 0, 0, 0, 0, 0}, {8, 0, 8, 0, 0, 0, 0}, {8, 6, 4, 2, 0, 0, 0}, {8, 8, 8, 0, 0, 0, 0},
      {6, 8, 4, 6, 0, 3, 0}, {8, 3, 6, 0, 4, 0, 2}, {8, 8, 8, 8, 8, 8, 8}, {8, 4, 0, 3, 0, 0, 2},
      {4, 8, 6, 0, 0, 6, 4}, {8, 0, 6, 0, 5, 0, 0},
  };
  const int harmonic[7] = {1, 2, 3, 4, 5, 6, 8};
  Family f{};
  for (int k = 0; k < 10; ++k) {
    std::vector<double> a(8, 0.0);
    for (int b = 0; b < 7; ++b) a[harmonic[b] - 1] = bars[k][b] / 8.0;
    f[k] = Harmonics(a, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7});
  }
  return f;
}

Family BrassStringFamily() {
  std::vector<double> clarinet, oboe = {0.5, 1, 0.9, 0.6, 0.4, 0.25, 0.15, 0.1, 0.06, 0.04};
  std::vector<double> bassoon = {0.45, 0.6, 1, 0.8, 0.5, 0.35, 0.2, 0.12, 0.07, 0.04, 0.03};
  for (int n = 1; n <= 15; ++n) clarinet.push_back(n % 2 ? 1.0 / n : 0.04 / n);
  return {
      Harmonics(SlopedSpectrum(16, 0.7, 5, 0.8, 2.5)),                           // trumpet
      Harmonics(SlopedSpectrum(12, 1.2, 3, 0.6, 2.0)),                           // trombone
      Harmonics(SlopedSpectrum(8, 2.0, 2, 0.5, 1.0)),                            // horn
      Harmonics({1, 0.8, 0.3, 0.12, 0.05}),                                      // tuba
      Harmonics(SlopedSpectrum(24, 1.0, 5, 1.0, 2.0), ScatteredPhases(24, 51)),  // violin
      Harmonics(SlopedSpectrum(20, 1.2, 3, 1.2, 1.5), ScatteredPhases(20, 52)),  // viola
      Harmonics(SlopedSpectrum(20, 1.1, 2, 1.5, 1.0), ScatteredPhases(20, 53)),  // cello
      Harmonics(clarinet),
      Harmonics(oboe),
      Harmonics(bassoon),
  };
}

Family VowelFamily() {
  const Vowel vowels[10] = {
      {730, 1090, 2440, 220}, {530, 1840, 2480, 220}, {270, 2290, 3010, 220},
      {570, 840, 2410, 220},  {300, 870, 2240, 220},  {660, 1720, 2410, 220},
      {490, 1350, 1690, 220}, {520, 1190, 2390, 220}, {850, 1220, 2810, 440},
      {310, 2790, 3310, 440},
  };
  Family f{};
  for (int k = 0; k < 10; ++k) f[k] = VowelCycle(vowels[k], 60 + k);
  return f;
}

Family FmFamily() {
  return {
      Fm(1, 1, 1.0), Fm(1, 1, 2.5), Fm(1, 2, 1.5), Fm(1, 3, 2.0), Fm(2, 1, 2.0),
      Fm(1, 4, 1.0), Fm(3, 1, 2.5), Fm(1, 2, 4.0), Fm(1, 5, 1.2), FeedbackFm(1.3),
  };
}

}  // namespace bank
