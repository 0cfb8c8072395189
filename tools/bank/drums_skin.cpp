// Membrane sounds: bass drums, snares, toms and the pitched percussion.
#include "tools/bank/det_math.h"
#include "tools/bank/drum_recipes.h"
#include "tools/bank/filters.h"

namespace bank {

namespace {

// One row describes one bass drum. The glide and decay fields are time constants in seconds: after
// one of them, the pitch offset or the level has fallen to about 37 percent.
struct KickRecipe {
  double from_hz, to_hz, glide, decay, seconds;
  double click;     // level of the beater noise
  double drive;     // tanh saturation, 0 for none
  double gate;      // seconds until a hard gate closes, 0 for none
  double overtone;  // level of an inharmonic second mode at 1.6 x
};

const KickRecipe KICKS[8] = {
    {160, 52, 0.035, 0.25, 0.55, 0.15, 0.0, 0.0, 0.0},   // round
    {200, 60, 0.020, 0.12, 0.32, 0.30, 1.5, 0.0, 0.0},   // punchy
    {120, 42, 0.060, 0.45, 0.90, 0.05, 0.0, 0.0, 0.0},   // deep boom
    {230, 70, 0.012, 0.09, 0.24, 0.50, 0.0, 0.0, 0.0},   // tight and clicky
    {180, 55, 0.030, 0.22, 0.48, 0.20, 3.0, 0.0, 0.0},   // distorted
    {140, 48, 0.050, 0.30, 0.45, 0.10, 0.8, 0.20, 0.0},  // gated
    {170, 65, 0.025, 0.18, 0.40, 0.15, 0.0, 0.0, 0.35},  // two-mode
    {260, 45, 0.080, 0.35, 0.60, 0.10, 1.0, 0.0, 0.0},   // long sweep
};

// The two tones share one level and decay, while the noise has its own; attack shapes only the
// noise, but gate and hold act on the finished mix.
struct SnareRecipe {
  double tone1_hz, tone2_hz, tone_level, tone_decay;
  double noise_hp, noise_level, noise_decay, seconds;
  double attack;  // soft onset for brushes
  double gate;    // 0 for none
  int hold;       // sample-and-hold factor for a lo-fi grain, 1 for none
};

const SnareRecipe SNARES[8] = {
    {185, 330, 0.50, 0.060, 1800, 0.80, 0.12, 0.40, 0.000, 0.00, 1},  // standard
    {160, 280, 0.80, 0.090, 1200, 0.70, 0.16, 0.50, 0.000, 0.00, 1},  // fat
    {280, 480, 0.45, 0.040, 3000, 0.80, 0.07, 0.26, 0.000, 0.00, 1},  // piccolo
    {238, 476, 0.90, 0.080, 4000, 0.70, 0.09, 0.35, 0.000, 0.00, 1},  // electronic
    {200, 340, 0.45, 0.050, 2500, 1.00, 0.18, 0.45, 0.008, 0.00, 1},  // brush
    {190, 320, 0.70, 0.070, 1500, 0.90, 0.60, 0.35, 0.000, 0.22, 1},  // gated
    {450, 900, 1.00, 0.025, 2500, 0.50, 0.05, 0.20, 0.000, 0.00, 1},  // rim shot
    {200, 350, 0.55, 0.060, 1600, 0.80, 0.13, 0.40, 0.000, 0.00, 4},  // lo-fi
};

// Works in place because the first sample of each group maps to itself and is read by the ones
// after it: with factor 4, samples 4 to 7 all take the value of sample 4. The factor must not be
// zero.
void SampleAndHold(Signal& s, int factor) {
  for (size_t i = 0; i < s.size(); ++i) s[i] = s[i - i % factor];
}

}  // namespace

Signal BassDrum(int variant) {
  // Variants count from 1 and are not checked, so a value outside 1 to 8 would read past the
  // table.
  const KickRecipe& r = KICKS[variant - 1];
  Signal body = Glide(r.seconds, r.from_hz, r.to_hz, r.glide);
  Decay(body, r.decay);
  if (r.overtone > 0) {
    // For variant 7 this mode sweeps from 272 to 104 Hz and decays in 0.072 s, well before the
    // 0.18 s of the body.
    Signal mode = Glide(r.seconds, r.from_hz * 1.6, r.to_hz * 1.6, r.glide);
    Decay(mode, r.decay * 0.4);
    Add(body, mode, r.overtone);
  }
  Signal click = Filtered(WhiteNoise(0.03, 100 + variant), OnePole(2500, RATE));
  Decay(click, 0.003);
  Add(body, click, r.click * 3.0);
  // Drive comes after the click so that both saturate together, and the gate comes last so that
  // its silence is final: variant 6 is mute from 0.22 s on.
  if (r.drive > 0) Drive(body, r.drive);
  if (r.gate > 0) Gate(body, r.gate, 0.02);
  return body;
}

Signal SnareDrum(int variant) {
  const SnareRecipe& r = SNARES[variant - 1];
  Signal s = Glide(r.seconds, r.tone1_hz * 1.2, r.tone1_hz, 0.015);
  Add(s, Glide(r.seconds, r.tone2_hz * 1.15, r.tone2_hz, 0.015), 0.6);
  // The tones are decayed and scaled before the noise joins them; otherwise their short decay
  // would cut the noise off too.
  Decay(s, r.tone_decay);
  for (double& x : s) x *= r.tone_level;
  Signal noise =
      Filtered(WhiteNoise(r.seconds, 200 + variant), Biquad::HighPass(r.noise_hp, 0.7, RATE));
  Decay(noise, r.noise_decay);
  if (r.attack > 0) Attack(noise, r.attack);
  Add(s, noise, r.noise_level * 1.6);
  // In variant 6 the noise decay of 0.60 s is longer than the sound itself, so it is this gate
  // that ends the drum, at 0.235 s.
  if (r.gate > 0) Gate(s, r.gate, 0.015);
  if (r.hold > 1) SampleAndHold(s, r.hold);
  return s;
}

Signal Tom(int variant) {
  // Not in order of pitch: the fifth tom is the highest.
  const double pitch[5] = {220, 165, 123, 92, 294};
  double hz = pitch[variant - 1];
  // Lower toms ring longer: 92 Hz gives about 1.0 s with a decay of 0.39 s, 294 Hz about 0.55 s
  // with 0.21 s.
  double seconds = 0.35 + 60.0 / hz;
  Signal s = Glide(seconds, hz * 1.3, hz, 0.04);
  Decay(s, 0.12 + 25.0 / hz);
  Signal mode = Glide(seconds, hz * 1.5 * 1.3, hz * 1.5, 0.04);
  Decay(mode, 0.06);
  Add(s, mode, 0.25);
  Signal stick = Filtered(WhiteNoise(0.03, 300 + variant), OnePole(1500, RATE));
  Decay(stick, 0.005);
  Add(s, stick, 1.0);
  return s;
}

Signal Conga() {
  Signal s = Glide(0.3, 420, 330, 0.01);
  Decay(s, 0.11);
  // With equal start and end pitch the glide time has no effect, but Glide divides by it, so it
  // must not be zero.
  Signal mode = Glide(0.3, 330 * 1.58, 330 * 1.58, 1);
  Decay(mode, 0.04);
  Add(s, mode, 0.3);
  Signal slap = Filtered(WhiteNoise(0.03, 401), Biquad::BandPass(2000, 1.0, RATE));
  Decay(slap, 0.006);
  Add(s, slap, 1.5);
  return s;
}

Signal WoodBlock() {
  Signal s = Glide(0.2, 1250, 1250, 1);
  Decay(s, 0.03);
  Signal upper = Glide(0.2, 1250 * 2.7, 1250 * 2.7, 1);
  Decay(upper, 0.012);
  Add(s, upper, 0.4);
  Signal knock = Filtered(WhiteNoise(0.01, 402), Biquad::BandPass(2500, 0.8, RATE));
  Decay(knock, 0.0015);
  // The knock lasts only 10 ms; Add mixes it into the start and leaves the length at 0.2 s.
  Add(s, knock, 1.2);
  return s;
}

Signal Timpani() {
  const double ratio[5] = {1, 1.50, 1.99, 2.44, 2.99};
  const double level[5] = {1, 0.8, 0.6, 0.4, 0.25};
  const double decay[5] = {0.9, 0.7, 0.5, 0.4, 0.3};
  // Starts empty; the first Add gives it the full 1.6 s.
  Signal s;
  for (int k = 0; k < 5; ++k) {
    // Each mode starts 3 percent sharp and settles within a fraction of a second, the lowest from
    // about 101 to 98 Hz.
    Signal mode = Glide(1.6, 98 * ratio[k] * 1.03, 98 * ratio[k], 0.05);
    Decay(mode, decay[k]);
    Add(s, mode, level[k]);
  }
  Signal mallet = Filtered(WhiteNoise(0.05, 501), OnePole(800, RATE));
  Decay(mallet, 0.01);
  Add(s, mallet, 3.0);
  return s;
}

Signal Zap() {
  Signal s = Glide(0.15, 1800, 120, 0.025);
  Decay(s, 0.06);
  // Saturating after the decay lifts the quieter part: half the peak comes out at about 0.79 of
  // it.
  Drive(s, 2.0);
  return s;
}

}  // namespace bank
