// Elementary functions built only from IEEE-754 additions, multiplications and
// divisions, so the sound bank comes out byte-identical whatever libm the
// build machine has. Accuracy is far beyond what 8-bit samples need.
#pragma once

namespace bank {

constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2.0 * PI;

double Sin(double x);
double Cos(double x);
double Exp(double x);
double Log(double x);                      // x > 0
double Pow(double base, double exponent);  // base > 0
double Tanh(double x);

// sin(2 pi phase) for a phase in cycles; reduces exactly on the phase, which
// keeps long-running oscillators accurate.
double SinCycles(double phase);

inline double Abs(double x) { return x < 0 ? -x : x; }
inline double Sign(double x) { return x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0); }
inline double Clamp(double x, double lo, double hi) { return x < lo ? lo : (x > hi ? hi : x); }
double Floor(double x);
double Frac(double x);                        // x - Floor(x)
double SignedPow(double x, double exponent);  // sign(x) |x|^exponent

}  // namespace bank
