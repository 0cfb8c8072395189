// Building blocks for the drum synthesis: signals at 22050 Hz as doubles in
// about [-1, 1], mixed and shaped, then finished into 8-bit unsigned samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bank {

constexpr double RATE = 22050.0;
using Signal = std::vector<double>;

inline double TimeOf(size_t i) { return static_cast<double>(i) / RATE; }
size_t SamplesFor(double seconds);

Signal WhiteNoise(double seconds, uint64_t seed);
// A sine whose pitch glides exponentially from `from_hz` to `to_hz` with time constant `glide`.
Signal Glide(double seconds, double from_hz, double to_hz, double glide);
// Six detuned square oscillators, the usual source of metallic cymbal tones.
Signal MetalCluster(double seconds, double scale);

void Decay(Signal& s, double tau, double delay = 0.0);  // exp(-(t - delay) / tau) after the delay
void Attack(Signal& s, double seconds);                 // smooth rise over the first seconds
void Gate(Signal& s, double open, double release);      // full until open, then a quick fall
void Drive(Signal& s, double amount);                   // tanh saturation, unity at the peak
void Add(Signal& into, const Signal& s, double gain, double delay = 0.0);
void Reverse(Signal& s);

// Peak-normalises to 124 steps of 127 (times peak_fraction), trims the
// inaudible tail and fades both ends so the sound starts and ends on the
// silence value 128. The fade-out spans tail_fade of the length, at least 12 ms.
std::vector<uint8_t> Finish(const Signal& s, double peak_fraction = 1.0, double tail_fade = 0.2);

template <typename Filter>
Signal Filtered(const Signal& s, Filter filter) {
  Signal out(s.size());
  for (size_t i = 0; i < s.size(); ++i) out[i] = filter.Process(s[i]);
  return out;
}

}  // namespace bank
