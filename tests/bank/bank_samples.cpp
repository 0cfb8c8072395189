/*
 * Looks up embedded sounds as raw bytes, decodes drum images into doubles and measures them.
 * DrumSignal goes through Resource and Read32, and the vector it returns feeds the measures:
 * EnergyBelow and StrongestFrequency rest on Power, DecayTime rests on Rms, and CrossingRate reads
 * the samples directly. Nothing is cached between calls, so a result depends on the arguments, the
 * embedded bytes and DRUM_RATE alone.
 */
#include "bank/bank_samples.h"

#include <cmath>

#include "resources/sound_resources.h"

namespace banktest {

std::span<const uint8_t> Resource(const std::string& name) {
  return FindSoundResource(name.c_str());
}

int8_t WaveSample(int wave, int index) {
  return static_cast<int8_t>(Resource("WAVE100")[static_cast<size_t>(wave * 256 + index)]);
}

// Little-endian; offset + 3 must lie within the image. The top byte is cast before its shift so
// that a value of 128 or more does not land in the sign bit of an int.
uint32_t Read32(std::span<const uint8_t> image, size_t offset) {
  return image[offset] | image[offset + 1] << 8 | image[offset + 2] << 16 |
         static_cast<uint32_t>(image[offset + 3]) << 24;
}

uint16_t Read16(std::span<const uint8_t> image, size_t offset) {
  return static_cast<uint16_t>(image[offset] | image[offset + 1] << 8);
}

std::vector<double> DrumSignal(const std::string& name) {
  auto image = Resource(name);
  uint32_t count = Read32(image, 54);
  std::vector<double> s;
  // The bytes are unsigned with silence at 128: 192 gives (192 - 128) / 128.0 = 0.5, and 0 gives
  // -1.
  for (uint32_t i = 0; i < count; ++i) s.push_back((image[58 + i] - 128) / 128.0);
  return s;
}

namespace {

// |X(hz)|^2 of the whole signal by the Goertzel recurrence.
double Power(const std::vector<double>& s, double hz) {
  double coefficient = 2 * std::cos(2 * M_PI * hz / DRUM_RATE), s1 = 0, s2 = 0;
  for (double x : s) {
    double s0 = x + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // At 0 Hz the coefficient is 2 and this becomes (s1 - s2)^2, the square of the plain sum.
  return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

}  // namespace

double EnergyBelow(const std::vector<double>& s, double hz) {
  double n = static_cast<double>(s.size()), total = 0, low = Power(s, 0);
  for (double x : s) total += x * x;
  // A real signal has equal power in bins k and n - k, so bins above 0 Hz count twice and the 0 Hz
  // bin once. That holds only while hz is at most half of DRUM_RATE.
  for (int k = 1; k * DRUM_RATE / n < hz; ++k) low += 2 * Power(s, k * DRUM_RATE / n);
  return low / (n * total);
}

double StrongestFrequency(const std::vector<double>& s, double from_hz, double to_hz,
                          double step_hz) {
  double best = from_hz, best_power = -1;
  for (double hz = from_hz; hz <= to_hz; hz += step_hz) {
    double p = Power(s, hz);
    // Starting from -1 lets the first step win even on silence; on a tie the lower frequency
    // stays.
    if (p > best_power) best_power = p, best = hz;
  }
  return best;
}

double CrossingRate(const std::vector<double>& s) {
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  return crossings / (static_cast<double>(s.size()) / DRUM_RATE);
}

double Rms(const std::vector<double>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to && i < s.size(); ++i) sum += s[i] * s[i];
  // Divides by the length asked for, so a range running past the end counts the rest as silence.
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

double DecayTime(const std::vector<double>& s, double db) {
  const size_t window = 220;  // 10 ms
  double peak = 0;
  std::vector<double> level;
  for (size_t at = 0; at + window <= s.size(); at += window) {
    level.push_back(Rms(s, at, at + window));
    peak = std::max(peak, level.back());
  }
  double threshold = peak * std::pow(10.0, -db / 20);
  size_t last = 0;
  for (size_t k = 0; k < level.size(); ++k) {
    // Later loud windows overwrite earlier ones, so a dip followed by a rise does not end the
    // decay. If window 9 is the last loud one, the result is 10 * 220 / 22050, about 0.1 s.
    if (level[k] >= threshold) last = k + 1;
  }
  return static_cast<double>(last * window) / DRUM_RATE;
}

}  // namespace banktest
