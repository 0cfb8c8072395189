// The 100 single-cycle waveforms, ten families of ten, as unnormalised shapes.
// The table builder removes the DC offset and scales each one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bank {

constexpr int WAVE_LENGTH = 256;
using Cycle = std::array<double, WAVE_LENGTH>;
using Family = std::array<Cycle, 10>;

// Row by row as the instruments chart shows them.
Family SineFamily();         // 0-9
Family TriangleFamily();     // 10-19
Family SawFamily();          // 20-29
Family PulseFamily();        // 30-39
Family OrganFamily();        // 40-49
Family BrassStringFamily();  // 50-59
Family VowelFamily();        // 60-69
Family FmFamily();           // 70-79
Family SteppedFamily();      // 80-89
Family SpecialFamily();      // 90-99

// Sum of sines: amplitude[n - 1] and phase[n - 1] (in cycles) for harmonic n.
Cycle Harmonics(const std::vector<double>& amplitude, const std::vector<double>& phase = {});
// Evaluates f(t) for t = i / 256.
template <typename F>
Cycle Shape(F f) {
  Cycle c{};
  for (int i = 0; i < WAVE_LENGTH; ++i) c[i] = f(static_cast<double>(i) / WAVE_LENGTH);
  return c;
}

// The finished table: 100 x 256 signed samples.
std::vector<int8_t> BuildWaveTable();

}  // namespace bank
