// Hand claps, shaker, the cat and the metronome clicks.
#include "tools/bank/det_math.h"
#include "tools/bank/drum_recipes.h"
#include "tools/bank/filters.h"

namespace bank {

Signal HandClap() {
  Signal noise = Filtered(WhiteNoise(0.4, 700), Biquad::BandPass(1100, 1.2, RATE));
  const double burst_at[4] = {0.0, 0.011, 0.022, 0.034};
  for (size_t i = 0; i < noise.size(); ++i) {
    double t = TimeOf(i), env = 0;
    for (double at : burst_at) {
      if (t >= at) env += Exp(-(t - at) / 0.004);
    }
    if (t >= burst_at[3]) env += 0.6 * Exp(-(t - burst_at[3]) / 0.09);
    noise[i] *= env;
  }
  Drive(noise, 2.0);  // evens out the bursts so the clap is not all spikes
  return noise;
}

Signal Shaker() {
  Signal s;
  const double grain_at[2] = {0.0, 0.045};
  for (int g = 0; g < 2; ++g) {
    Signal grain = Filtered(WhiteNoise(0.16, 710 + g), Biquad::HighPass(5000, 0.7, RATE));
    Attack(grain, 0.012);
    Decay(grain, 0.035, 0.012);
    Add(s, grain, g == 0 ? 1.0 : 0.7, grain_at[g]);
  }
  return s;
}

Signal Meow() {
  // A voiced source gliding up and down in pitch, shaped by formants that open
  // from a nasal "m" through "ee-a" and close again to "ow".
  const double seconds = 0.52;
  Signal s(SamplesFor(seconds));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double u = TimeOf(i) / seconds;
    double contour = u < 0.35 ? SinCycles(u / 0.35 * 0.25) : 1 - (u - 0.35) / 0.65 * 1.25;
    double f0 = 540 + 240 * contour + 8 * SinCycles(6.0 * TimeOf(i));
    double open = u < 0.45 ? SinCycles(u / 0.45 * 0.25) : 1 - (u - 0.45) / 0.55 * 0.7;
    double f1 = 350 + 700 * open, f2 = 2100 - 900 * u;
    double sum = 0;
    for (int n = 1; n * f0 < 9000; ++n) {
      double hz = n * f0, d1 = (hz - f1) / 250, d2 = (hz - f2) / 400;
      double taper = hz < 7000 ? 1.0 : (9000 - hz) / 2000;  // harmonics fade in and out smoothly
      sum += taper * (Exp(-d1 * d1) + 0.5 * Exp(-d2 * d2) + 0.05) / n * SinCycles(n * phase);
    }
    double level = u < 0.1 ? SinCycles(u / 0.1 * 0.25) : (u > 0.75 ? 1 - (u - 0.75) / 0.25 : 1.0);
    s[i] = sum * level * level;
    phase += f0 / RATE;
  }
  return s;
}

Signal MetronomeClick(bool accented) {
  double hz = accented ? 1760 : 1320;
  Signal s = Glide(0.05, hz, hz, 1);
  Add(s, Glide(0.05, hz * 2, hz * 2, 1), 0.3);
  Decay(s, accented ? 0.009 : 0.006);
  return s;
}

}  // namespace bank
