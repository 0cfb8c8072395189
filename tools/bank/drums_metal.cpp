// Metal sounds: hi-hats, cymbals and the bell.
#include "tools/bank/det_math.h"
#include "tools/bank/drum_recipes.h"
#include "tools/bank/filters.h"

namespace bank {

namespace {

struct MetalRecipe {
  double seconds, decay;
  double cluster_scale, cluster_level;
  double noise_level;
  double band_hz;  // centre of the brightness band
  double high_pass;
};

// Cluster and noise, band-shaped and high-passed, then decayed.
Signal Metal(const MetalRecipe& r, uint64_t seed) {
  Signal s = MetalCluster(r.seconds, r.cluster_scale);
  for (double& x : s) x *= r.cluster_level;
  Add(s, WhiteNoise(r.seconds, seed), r.noise_level);
  Signal band = Filtered(s, Biquad::BandPass(r.band_hz, 0.9, RATE));
  Add(band, s, 0.25);
  Signal out = Filtered(Filtered(band, Biquad::HighPass(r.high_pass, 0.7, RATE)),
                        Biquad::HighPass(r.high_pass, 0.7, RATE));
  Decay(out, r.decay);
  return out;
}

const MetalRecipe CLOSED[5] = {
    {0.095, 0.018, 2.0, 0.6, 0.5, 8000, 6000}, {0.095, 0.030, 1.8, 0.4, 0.8, 7500, 5500},
    {0.070, 0.012, 2.2, 0.5, 0.6, 9000, 7500}, {0.095, 0.025, 1.6, 0.9, 0.2, 7000, 5000},
    {0.095, 0.020, 1.4, 0.6, 0.5, 5000, 3500},
};

const MetalRecipe OPEN[4] = {
    {0.70, 0.18, 2.0, 0.6, 0.5, 8000, 6000},
    {0.90, 0.25, 1.8, 0.5, 0.7, 7000, 5000},
    {0.50, 0.12, 2.2, 0.5, 0.6, 9000, 7000},
    {1.10, 0.30, 1.6, 0.9, 0.3, 6500, 4500},
};

}  // namespace

Signal ClosedHiHat(int variant) { return Metal(CLOSED[variant - 1], 600 + variant); }

Signal OpenHiHat(int variant) {
  Signal s = Metal(OPEN[variant - 1], 610 + variant);
  Attack(s, 0.002);
  return s;
}

Signal CrashCymbal(int variant) {
  const MetalRecipe r = variant == 1 ? MetalRecipe{1.9, 0.50, 1.5, 0.5, 1.0, 5000, 2500}
                                     : MetalRecipe{1.6, 0.40, 1.25, 0.8, 0.8, 4000, 2000};
  Signal s = Metal(r, 620 + variant);
  Attack(s, 0.003);
  return s;
}

Signal RideCymbal() {
  Signal s = Metal({1.9, 0.70, 2.2, 0.9, 0.35, 5500, 3000}, 630);
  // The bell of the ride: a short inharmonic ping on top of the wash.
  const double ping[3] = {2630, 3710, 5270};
  for (double hz : ping) {
    Signal p = Glide(1.9, hz, hz, 1);
    Decay(p, 0.25);
    Add(s, p, 0.08);
  }
  return s;
}

Signal ReverseCymbal() {
  Signal s = CrashCymbal(1);
  s.resize(SamplesFor(1.5));
  Decay(s, 0.9);  // a shorter crash so that the swell grows steadily
  Reverse(s);
  return s;
}

Signal Bell() {
  // Partials of a free bar: 1, 2.756, 5.404, 8.933 times the strike note.
  const double ratio[4] = {1.0, 2.756, 5.404, 8.933};
  const double level[4] = {1.0, 0.55, 0.30, 0.12};
  const double decay[4] = {1.20, 0.60, 0.30, 0.15};
  const double base = 784.0;
  Signal s;
  for (int k = 0; k < 4; ++k) {
    Signal p = Glide(1.8, base * ratio[k], base * ratio[k], 1);
    Decay(p, decay[k]);
    Add(s, p, level[k]);
  }
  Signal shimmer = Glide(1.8, base + 1.5, base + 1.5, 1);  // a slow beat on the strike note
  Decay(shimmer, 1.2);
  Add(s, shimmer, 0.3);
  return s;
}

}  // namespace bank
