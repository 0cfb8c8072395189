// The geometric families: sines, triangles, saws and pulses.
#include "tools/bank/det_math.h"
#include "tools/bank/wave_families.h"

namespace bank {

namespace {

double Tri(double t) {  // starts at 0 rising, peak at 1/4
  double f = Frac(t);
  if (f < 0.25) return 4 * f;
  if (f < 0.75) return 2 - 4 * f;
  return 4 * f - 4;
}

// -1 at the start of the cycle, rising to +1 at `peak`, falling back to -1.
double SkewTri(double t, double peak) {
  double f = Frac(t);
  return f < peak ? -1 + 2 * f / peak : 1 - 2 * (f - peak) / (1 - peak);
}

double Fold(double x) {  // reflects into [-1, 1]
  while (x > 1 || x < -1) x = x > 1 ? 2 - x : -2 - x;
  return x;
}

double Saw(double t) { return 2 * Frac(t + 0.5) - 1; }  // 0 at t = 0, jumps at t = 0.5

// Maps x in [-1, 1] onto `levels` evenly spaced values, none of them zero.
double Quantise(double x, int levels) {
  double index = Clamp(Floor((x + 1) / 2 * levels), 0, levels - 1);
  return (index + 0.5) / levels * 2 - 1;
}

// t moved to the middle of its step when the cycle is cut into `steps` holds.
double Held(double t, int steps) { return (Floor(t * steps) + 0.5) / steps; }

// Saw band-limited to `count` harmonics, tapered with Lanczos sigma to calm the ringing.
Cycle BandLimitedSaw(int count) {
  std::vector<double> a;
  for (int n = 1; n <= count; ++n) {
    double x = PI * n / (count + 1);
    a.push_back(Sin(x) / x / n);
  }
  return Harmonics(a);
}

}  // namespace

Family SineFamily() {
  return {
      Shape([](double t) { return SinCycles(t); }),
      Harmonics({1, 0.15}),
      Harmonics({1, 0, 0.12}),
      Shape([](double t) { return Tanh(2.5 * SinCycles(t)); }),
      Harmonics({1, 0.25, 0.10}),
      Shape([](double t) { return SignedPow(SinCycles(t), 0.5); }),
      Harmonics({1, 0.10, 0, 0.12}),
      Harmonics({1, 0, 0.15, 0, 0.08}),
      Harmonics({1, 0.10, 0, 0, 0.06}),
      Harmonics({1, 0.35, 0.20, 0.10}),
  };
}

Family TriangleFamily() {
  return {
      Shape(Tri),
      Shape([](double t) { return Tri(t) - 0.3 * Tri(3 * t); }),
      Shape([](double t) { return Clamp(1.4 * Tri(t), -1, 1); }),
      Shape([](double t) { return SkewTri(t, 0.35); }),
      Shape([](double t) { return SkewTri(t, 0.15); }),
      Shape([](double t) { return Fold(1.6 * Tri(t)); }),
      Shape([](double t) { return Fold(2.4 * Tri(t)); }),
      Shape([](double t) { return Quantise(Tri(Held(t, 32)), 16); }),
      Shape([](double t) { return Tri(t) + 0.3 * Tri(2 * t); }),
      Shape([](double t) { return Clamp(1.6 * SkewTri(t, 0.25), -1, 1); }),
  };
}

Family SawFamily() {
  return {
      Shape(Saw),
      BandLimitedSaw(6),
      BandLimitedSaw(16),
      Shape([](double t) { return Saw(t) - 0.25 * Saw(2 * t); }),
      Shape([](double t) { return Tanh(2.0 * Saw(t)); }),
      Shape([](double t) { return Saw(t) + 0.5 * Saw(2 * t); }),
      Shape([](double t) { return 1 - 2 * Exp(-3.0 * Frac(t)); }),
      Shape([](double t) { return Saw(1.5 * t); }),
      Shape([](double t) { return Saw(2.5 * t); }),
      Shape([](double t) {  // shark fin: a rounded rise and a straight fall
        return t < 0.8 ? SinCycles(t / 0.8 * 0.25) : 1 - (t - 0.8) / 0.2 * 2;
      }),
  };
}

Family PulseFamily() {
  // Duty in 32ths of the cycle, high from the start of the cycle so that even
  // the eight samples kept in the top octave include the pulse.
  const int duty32[10] = {16, 14, 12, 10, 8, 6, 5, 4, 3, 2};
  Family f{};
  for (int k = 0; k < 10; ++k) {
    double width = duty32[k] / 32.0;
    f[k] = Shape([width](double t) { return t < width ? 1.0 : -1.0; });
  }
  return f;
}

Family SteppedFamily() {
  return {
      Shape([](double t) { return Quantise(SinCycles(t), 4); }),
      Shape([](double t) { return Quantise(SinCycles(t), 8); }),
      Shape([](double t) { return SinCycles(Held(t, 8)); }),
      Shape([](double t) { return SinCycles(Held(t, 16)); }),
      Shape([](double t) { return Saw(Held(t, 8)); }),
      Shape([](double t) { return Saw(Held(t, 16)); }),
      Shape([](double t) { return Quantise(Tri(Held(t, 8)), 4); }),
      Shape([](double t) {
        double organ = SinCycles(t) + 0.5 * SinCycles(2 * t) + 0.3 * SinCycles(3 * t);
        return Quantise(organ / 1.5, 8);
      }),
      Shape([](double t) {
        double s = Held(t, 12);
        return SinCycles(s) + 0.4 * SinCycles(2 * s);
      }),
      Shape([](double t) { return SinCycles(t) + 0.9 * SinCycles(2 * t) > 0 ? 1.0 : -1.0; }),
  };
}

}  // namespace bank
