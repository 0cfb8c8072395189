/*
 * Turns a cutoff or centre frequency into filter coefficients once, then filters one sample per
 * call. Each filter object remembers its past samples, so a signal must be fed in order and a new
 * signal needs a new object.
 */
#include "tools/bank/filters.h"

#include "tools/bank/det_math.h"

namespace bank {

// At 2500 Hz and a rate of 22050, a_ is about 0.51, so each output moves about half way to the
// input.
OnePole::OnePole(double cutoff_hz, double rate) : a_(1.0 - Exp(-TWO_PI * cutoff_hz / rate)) {}

double OnePole::LowPass(double x) {
  y_ += a_ * (x - y_);
  return y_;
}

Biquad::Biquad(double b0, double b1, double b2, double a1, double a2)
    : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

Biquad Biquad::LowPass(double hz, double q, double rate) {
  double w = TWO_PI * hz / rate, c = Cos(w), alpha = Sin(w) / (2.0 * q), a0 = 1.0 + alpha;
  return Biquad((1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0);
}

Biquad Biquad::HighPass(double hz, double q, double rate) {
  double w = TWO_PI * hz / rate, c = Cos(w), alpha = Sin(w) / (2.0 * q), a0 = 1.0 + alpha;
  return Biquad((1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0);
}

Biquad Biquad::BandPass(double hz, double q, double rate) {
  double w = TWO_PI * hz / rate, c = Cos(w), alpha = Sin(w) / (2.0 * q), a0 = 1.0 + alpha;
  return Biquad(alpha / a0, 0.0, -alpha / a0, -2 * c / a0, (1 - alpha) / a0);
}

double Biquad::Process(double x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values must be moved first, or x1_ and y1_ would be overwritten before being kept.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

}  // namespace bank
