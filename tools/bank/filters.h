// Filters for the drum synthesis: one-pole smoothing and RBJ biquads.
#pragma once

namespace bank {

class OnePole {
 public:
  // Low-pass with the given cutoff in Hz at the given sample rate.
  OnePole(double cutoff_hz, double rate);
  double LowPass(double x);
  double HighPass(double x) { return x - LowPass(x); }
  double Process(double x) { return LowPass(x); }

 private:
  double a_;
  double y_ = 0.0;
};

class Biquad {
 public:
  static Biquad LowPass(double hz, double q, double rate);
  static Biquad HighPass(double hz, double q, double rate);
  static Biquad BandPass(double hz, double q, double rate);  // 0 dB peak gain
  double Process(double x);

 private:
  Biquad(double b0, double b1, double b2, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace bank
