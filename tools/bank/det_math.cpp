/*
 * Folds each argument into a small range, sums a fixed number of series terms there and then
 * undoes the fold. Sin and Cos go through SinCycles, Pow joins Exp and Log, and Tanh rests on Exp.
 */
#include "tools/bank/det_math.h"

#include <cstdint>

namespace bank {

namespace {

// sin on [-pi/4, pi/4] and cos on the same range: Taylor series, 1e-17 error.
double SinKernel(double x) {
  double x2 = x * x, term = x, sum = x;
  for (int n = 1; n <= 11; ++n) {
    term = -term * x2 / ((2.0 * n) * (2.0 * n + 1.0));
    sum += term;
  }
  return sum;
}

double CosKernel(double x) {
  double x2 = x * x, term = 1.0, sum = 1.0;
  for (int n = 1; n <= 11; ++n) {
    term = -term * x2 / ((2.0 * n - 1.0) * (2.0 * n));
    sum += term;
  }
  return sum;
}

// 2^k for an integer k, built exactly.
double PowerOfTwo(int k) {
  // Doubling and halving change only the exponent, so nothing is rounded; the limits in Exp keep k
  // within 1010 either way, inside the normal range of a double.
  double result = 1.0, factor = k < 0 ? 0.5 : 2.0;
  for (int i = 0; i < (k < 0 ? -k : k); ++i) result *= factor;
  return result;
}

constexpr double LN2 = 0.69314718055994530942;

}  // namespace

double Floor(double x) {
  // Doubles this large have no fraction left, and the cast below would overflow for the largest of
  // them.
  if (x >= 9.0e15 || x <= -9.0e15) return x;
  auto i = static_cast<int64_t>(x);
  double d = static_cast<double>(i);
  // The cast rounds toward zero, so -2.5 gives -2 and needs one less.
  return d > x ? d - 1.0 : d;
}

double Frac(double x) { return x - Floor(x); }

double SinCycles(double phase) {
  // Quarter-cycle reduction on the phase itself: f in [0, 1), then octants.
  double f = Frac(phase);
  double q = f * 8.0;
  int octant = static_cast<int>(q);
  // For a phase like -1e-20, Frac rounds to exactly 1.0, which would give octant 8.
  if (octant > 7) octant = 7;
  // Phase 0.3 falls in octant 2 with r = 0.05 cycles = 0.314, and CosKernel(0.314) = 0.951, the
  // sine of 108 degrees.
  double r = (f - octant / 8.0) * TWO_PI;  // in [0, pi/4)
  switch (octant) {
    case 0: return SinKernel(r);
    case 1: return CosKernel(PI / 4 - r);
    case 2: return CosKernel(r);
    case 3: return SinKernel(PI / 4 - r);
    case 4: return -SinKernel(r);
    case 5: return -CosKernel(PI / 4 - r);
    case 6: return -CosKernel(r);
    default: return -SinKernel(PI / 4 - r);
  }
}

double Sin(double x) { return SinCycles(x / TWO_PI); }
double Cos(double x) { return SinCycles(x / TWO_PI + 0.25); }

double Exp(double x) {
  if (x < -700.0) return 0.0;
  if (x > 700.0) x = 700.0;
  // Rounds to the nearest k: x = 1 gives k = 1 and r = 0.307, and then 1.359 * 2 = 2.718.
  double k = Floor(x / LN2 + 0.5);
  double r = x - k * LN2;  // |r| <= ~0.35
  double term = 1.0, sum = 1.0;
  for (int n = 1; n <= 20; ++n) {
    term = term * r / n;
    sum += term;
  }
  return sum * PowerOfTwo(static_cast<int>(k));
}

double Log(double x) {
  // x = m 2^e with m in [0.75, 1.5); log m = 2 atanh((m - 1) / (m + 1)).
  int e = 0;
  double m = x;
  // 6 halves to 0.75 with e = 3, so the result is -0.288 + 2.079 = 1.792. A zero or negative x
  // would never leave the second loop.
  while (m >= 1.5) {
    m *= 0.5;
    ++e;
  }
  while (m < 0.75) {
    m *= 2.0;
    --e;
  }
  double z = (m - 1.0) / (m + 1.0), z2 = z * z, term = z, sum = z;
  for (int n = 1; n <= 20; ++n) {
    term *= z2;
    sum += term / (2.0 * n + 1.0);
  }
  return 2.0 * sum + e * LN2;
}

double Pow(double base, double exponent) { return Exp(exponent * Log(base)); }

double Tanh(double x) {
  if (x > 20.0) return 1.0;
  if (x < -20.0) return -1.0;
  double e2 = Exp(2.0 * x);
  return (e2 - 1.0) / (e2 + 1.0);
}

double SignedPow(double x, double exponent) {
  // Log needs a positive argument, so zero cannot go through Pow.
  if (x == 0.0) return 0.0;
  return Sign(x) * Pow(Abs(x), exponent);
}

}  // namespace bank
