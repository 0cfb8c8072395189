// The drum sounds measured: clean ends, full level, and each one shaped like
// its name.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bank/bank_samples.h"

using namespace banktest;

namespace {

// Matches at position 0 only and with case. A prefix that no drum has gives an empty list, and a
// loop over that checks nothing.
std::vector<std::string> Named(const std::string& prefix) {
  std::vector<std::string> names;
  for (const char* d : DRUM_NAMES) {
    if (std::string(d).rfind(prefix, 0) == 0) names.push_back(d);
  }
  return names;
}

double Seconds(const std::vector<double>& s) { return s.size() / DRUM_RATE; }

std::vector<double> Slice(const std::vector<double>& s, double from, double to) {
  auto a = static_cast<size_t>(from * DRUM_RATE),
       b = std::min(s.size(), static_cast<size_t>(to * DRUM_RATE));
  return {s.begin() + static_cast<long>(a), s.begin() + static_cast<long>(b)};
}

}  // namespace

TEST(Drums, StartAndEndOnSilenceAtFullLevelWithoutClipping) {
  for (const char* name : DRUM_NAMES) {
    auto image = Resource(name);
    uint32_t count = Read32(image, 54);
    // Guards the reads of the first and last sample below, which need a count of at least one.
    ASSERT_GE(count, 2u) << name;
    // 128 is silence in unsigned 8-bit samples, so the drum joins the silence before and after it
    // without a step.
    EXPECT_EQ(image[58], 128) << name;
    EXPECT_EQ(image[58 + count - 1], 128) << name;
    int peak = 0;
    for (uint32_t i = 0; i < count; ++i) {
      int v = image[58 + i];
      // 0 and 255 are the limits of a byte; a sample there counts as clipped even if it only
      // touches the limit.
      EXPECT_TRUE(v > 0 && v < 255) << name << " clips at sample " << i;
      peak = std::max(peak, std::abs(v - 128));
    }
    EXPECT_GE(peak, 120) << name << " is not peak-normalised";
  }
}

TEST(Drums, BassDrumsAreLowThumps) {
  for (const auto& name : Named("Bass")) {
    auto s = DrumSignal(name);
    EXPECT_GT(EnergyBelow(s, 150), 0.5) << name;
    EXPECT_LT(Seconds(s), 1.0) << name;
  }
}

TEST(Drums, SnaresMixNoiseWithATonalBody) {
  for (const auto& name : Named("Snare")) {
    auto s = Slice(DrumSignal(name), 0, 0.25);
    // Energy between 600 and 2000 Hz counts for neither share, so the two need not add up to 1.
    double body = EnergyBelow(s, 600), noise = 1 - EnergyBelow(s, 2000);
    EXPECT_GT(body, 0.05) << name << " noise " << noise;
    EXPECT_GT(noise, 0.2) << name << " body " << body;
  }
}

TEST(Drums, HiHatsAreBrightClosedShortOpenLonger) {
  // The closed hats have to be measured first, since their longest full length sets the bar for
  // the open ones: 0.08 s would require a decay of at least 0.24 s.
  double longest_closed = 0;
  for (const auto& name : Named("HiClose")) {
    auto s = DrumSignal(name);
    EXPECT_LT(Seconds(s), 0.1) << name;
    EXPECT_LT(EnergyBelow(s, 4000), 0.3) << name;
    longest_closed = std::max(longest_closed, Seconds(s));
  }
  for (const auto& name : Named("HiOpen")) {
    auto s = DrumSignal(name);
    EXPECT_GE(DecayTime(s, 30), 3 * longest_closed) << name;
    EXPECT_LT(EnergyBelow(Slice(s, 0, 0.3), 4000), 0.3) << name;
  }
}

TEST(Drums, CymbalsAreLongAndBright) {
  for (const char* name : {"Crash", "Crash02", "Ride01"}) {
    auto s = DrumSignal(name);
    EXPECT_GE(DecayTime(s, 30), 0.8) << name;
    EXPECT_LE(Seconds(s), 2.5) << name;
    EXPECT_LT(EnergyBelow(Slice(s, 0, 0.3), 2000), 0.3) << name;
  }
}

TEST(Drums, ReverseCymbalSwells) {
  auto s = DrumSignal("RevSym01");
  size_t quarter = s.size() / 4;
  // The last range runs to s.size() and so takes in the up to three samples that the division by 4
  // leaves over.
  EXPECT_GT(Rms(s, 3 * quarter, s.size()), 4 * Rms(s, 0, quarter));
  EXPECT_GT(Rms(s, 2 * quarter, 3 * quarter), Rms(s, quarter, 2 * quarter));
  EXPECT_GE(Seconds(s), 1.0);
}

TEST(Drums, TomsArePitchedEachAtItsOwnPitch) {
  std::vector<double> pitches;
  for (const auto& name : Named("Tom")) {
    auto s = DrumSignal(name);
    // The slice skips the first 50 ms, so the pitch is read from the ringing part and not from the
    // strike.
    pitches.push_back(StrongestFrequency(Slice(s, 0.05, 0.4), 60, 500));
    EXPECT_GT(DecayTime(s, 20), 0.1) << name;
  }
  ASSERT_EQ(pitches.size(), 5u);
  std::sort(pitches.begin(), pitches.end());
  // After sorting, comparing neighbours is enough: if each step up exceeds 10 percent, so does the
  // distance between any two toms.
  for (size_t i = 1; i < pitches.size(); ++i) {
    EXPECT_GT(pitches[i] / pitches[i - 1], 1.1)
        << pitches[i - 1] << " Hz and " << pitches[i] << " Hz";
  }
}

// Onsets in the first 60 ms of the envelope (1 ms windows, relative to its
// peak): a rise above half after a dip below a quarter.
TEST(Drums, ClapIsAFewQuickBursts) {
  auto s = DrumSignal("Clap01");
  // 22 samples are about 1 ms at 22050 Hz.
  const size_t window = 22;
  std::vector<double> level;
  for (size_t at = 0; at + window <= s.size() && at < 0.06 * DRUM_RATE; at += window) {
    level.push_back(Rms(s, at, at + window));
  }
  double peak = *std::max_element(level.begin(), level.end());
  int bursts = 0;
  bool armed = true;
  for (double l : level) {
    // Disarming keeps one burst from counting twice: levels of 0.6, 0.4 and 0.7 of the peak are
    // one burst, while 0.6, 0.2 and 0.7 are two. The first burst needs no dip before it.
    if (armed && l > 0.5 * peak) ++bursts, armed = false;
    if (l < 0.25 * peak) armed = true;
  }
  EXPECT_GE(bursts, 3);
  EXPECT_LE(bursts, 6);
}

TEST(Drums, BellRingsInharmonically) {
  auto s = Slice(DrumSignal("Bell"), 0.0, 0.25);
  double strike = StrongestFrequency(s, 200, 2000, 2);
  // The search begins 20 percent above the strike, so that the strike's own peak is not found
  // again.
  double partial = StrongestFrequency(s, strike * 1.2, 10000, 4);
  double ratio = partial / strike;
  // Measures the distance to the nearest whole multiple: a ratio of 2.76 is 0.24 away and passes,
  // 2.05 is 0.05 away and fails.
  EXPECT_GT(std::abs(ratio - std::round(ratio)), 0.1) << strike << " Hz and " << partial << " Hz";
  EXPECT_GE(DecayTime(DrumSignal("Bell"), 30), 1.0);
}

// A meow: half a second whose pitch rises and falls again.
TEST(Drums, CatMeows) {
  auto s = DrumSignal("Cat");
  EXPECT_GT(Seconds(s), 0.4);
  EXPECT_LT(Seconds(s), 0.7);
  // Three slices of 80 ms searched over the same range, so their results compare directly. The
  // last one is cut short when the sound ends before 0.44 s.
  double start = StrongestFrequency(Slice(s, 0.03, 0.11), 400, 950);
  double middle = StrongestFrequency(Slice(s, 0.15, 0.23), 400, 950);
  double end = StrongestFrequency(Slice(s, 0.36, 0.44), 400, 950);
  EXPECT_GT(middle, start * 1.1);
  EXPECT_GT(middle, end * 1.1);
}

// Variants of one instrument differ in length, brightness or crest, not only in their noise.
TEST(Drums, VariantsDiffer) {
  struct Features {
    double decay, brightness, crest;
  };
  auto measure = [](const std::string& name) {
    auto s = DrumSignal(name);
    double peak = 0;
    for (double x : s) peak = std::max(peak, std::abs(x));
    // The crest is the peak over the RMS of the whole sound; a short spike in a long quiet tail
    // gives a high value.
    return Features{DecayTime(s, 20), CrossingRate(s), peak / Rms(s, 0, s.size())};
  };
  // A ratio test, so it works alike for seconds, crossings and crest: 0.50 and 0.55 are too close
  // (1.10), 0.50 and 0.57 are apart (1.14). One feature apart is enough for a pair.
  auto apart = [](double a, double b) { return std::max(a, b) > 1.12 * std::min(a, b); };
  for (const char* group : {"Bass", "Snare", "Tom", "HiClose", "HiOpen", "Crash"}) {
    auto names = Named(group);
    for (size_t i = 0; i < names.size(); ++i) {
      for (size_t j = i + 1; j < names.size(); ++j) {
        Features a = measure(names[i]), b = measure(names[j]);
        EXPECT_TRUE(apart(a.decay, b.decay) || apart(a.brightness, b.brightness) ||
                    apart(a.crest, b.crest))
            << names[i] << " and " << names[j] << " sound alike";
      }
    }
  }
}
