// Access to the embedded bank for the tests, plus small analysis helpers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sound/voices.h"  // DRUM_NAMES, the drums by number

namespace banktest {

std::span<const uint8_t> Resource(const std::string& name);
int8_t WaveSample(int wave, int index);

uint32_t Read32(std::span<const uint8_t> image, size_t offset);
uint16_t Read16(std::span<const uint8_t> image, size_t offset);

// A drum's samples (from offset 58, byte count at 54) as values around 0 in [-1, 1).
std::vector<double> DrumSignal(const std::string& name);
constexpr double DRUM_RATE = 22050.0;

// Share of the signal's energy below `hz`, from the exact DFT bins and Parseval.
double EnergyBelow(const std::vector<double>& s, double hz);
// The frequency of the strongest component between from_hz and to_hz, in steps of step_hz.
double StrongestFrequency(const std::vector<double>& s, double from_hz, double to_hz,
                          double step_hz = 1.0);
// Zero crossings per second, a cheap measure of brightness.
double CrossingRate(const std::vector<double>& s);
// Seconds until the short-term level falls below `db` under its peak for good.
double DecayTime(const std::vector<double>& s, double db);
double Rms(const std::vector<double>& s, size_t from, size_t to);

}  // namespace banktest
