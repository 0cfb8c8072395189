/*
 * Builds the whole bank in memory as named byte blocks. Each drum goes from its recipe through
 * Finish, which makes 8-bit samples, and DrumImage, which wraps them as a WAVE image; the two
 * metronome clicks use CanonicalImage instead. The wave table is stored without a header.
 */
#include "tools/bank/sound_bank.h"

#include "tools/bank/drum_recipes.h"
#include "tools/bank/riff.h"
#include "tools/bank/wave_families.h"

namespace bank {

namespace {

struct DrumEntry {
  const char* name;
  Signal (*make)();
  // The reverse cymbal sets this to 0 because it ends at its loudest; only the minimum fade of 12
  // ms then remains.
  double tail_fade = 0.2;  // share of the length the ending fades over
};

// Fixes the variant number at compile time, which gives a function without parameters that fits
// the make pointer of DrumEntry.
template <Signal (*F)(int), int V>
Signal Variant() {
  return F(V);
}

// Indexed by drum number.
// clang-format off
const DrumEntry DRUMS[42] = {
    {"Bass01", Variant<BassDrum, 1>},       {"Bass02", Variant<BassDrum, 2>},
    {"Snare01", Variant<SnareDrum, 1>},     {"Snare02", Variant<SnareDrum, 2>},
    {"Tom01", Variant<Tom, 1>},             {"HiClose", Variant<ClosedHiHat, 1>},
    {"HiOpen", Variant<OpenHiHat, 1>},      {"Crash", Variant<CrashCymbal, 1>},
    {"Per01", Conga},                       {"Per02", WoodBlock},
    {"Bass03", Variant<BassDrum, 3>},       {"Tom02", Variant<Tom, 2>},
    {"Bass04", Variant<BassDrum, 4>},       {"Bass05", Variant<BassDrum, 5>},
    {"Snare03", Variant<SnareDrum, 3>},     {"Snare04", Variant<SnareDrum, 4>},
    {"HiClose02", Variant<ClosedHiHat, 2>}, {"HiOpen02", Variant<OpenHiHat, 2>},
    {"HiClose03", Variant<ClosedHiHat, 3>}, {"HiOpen03", Variant<OpenHiHat, 3>},
    {"Crash02", Variant<CrashCymbal, 2>},   {"RevSym01", ReverseCymbal, 0.0},
    {"Ride01", RideCymbal},                 {"Tom03", Variant<Tom, 3>},
    {"Tom04", Variant<Tom, 4>},             {"OrcDrm01", Timpani},
    {"Bell", Bell},                         {"Cat", Meow},
    {"Bass06", Variant<BassDrum, 6>},       {"Bass07", Variant<BassDrum, 7>},
    {"Snare05", Variant<SnareDrum, 5>},     {"Snare06", Variant<SnareDrum, 6>},
    {"Snare07", Variant<SnareDrum, 7>},     {"Tom05", Variant<Tom, 5>},
    {"HiOpen04", Variant<OpenHiHat, 4>},    {"HiClose04", Variant<ClosedHiHat, 4>},
    {"Clap01", HandClap},                   {"Pesi01", Shaker},
    {"Quick01", Zap},                       {"Bass08", Variant<BassDrum, 8>},
    {"Snare08", Variant<SnareDrum, 8>},     {"HiClose05", Variant<ClosedHiHat, 5>},
};
// clang-format on

constexpr uint32_t DRUM_RATE = 22050;

}  // namespace

std::vector<Resource> BuildSoundBank() {
  std::vector<Resource> bank;
  std::vector<int8_t> table = BuildWaveTable();
  // Going from int8_t to uint8_t keeps the bit pattern, so -1 is stored as 255.
  bank.push_back({"WAVE100", std::vector<uint8_t>(table.begin(), table.end())});
  // The wave table takes index 0, so drum number n ends up at index n + 1.
  for (const DrumEntry& drum : DRUMS)
    bank.push_back({drum.name, DrumImage(Finish(drum.make(), 1.0, drum.tail_fade), DRUM_RATE)});
  // The accented click peaks at about 112 steps from silence and the plain one at about 74.
  bank.push_back({"METRO01", CanonicalImage(Finish(MetronomeClick(true), 0.9), DRUM_RATE)});
  bank.push_back({"METRO02", CanonicalImage(Finish(MetronomeClick(false), 0.6), DRUM_RATE)});
  return bank;
}

}  // namespace bank
