/*
 * Turns song values into buffer bytes, rates, volumes and pans; callers must pass indexes within
 * the tables.
 */
#include "sound/voice_tables.h"

// Cycle length times step is 256 in each row, so one cycle spans the whole waveform.
const OctaveRow OCTAVE_TABLE[OCTAVES] = {
    {256, 1, 1, 4},  {256, 1, 2, 8},  {128, 2, 4, 12},  {128, 2, 8, 16},
    {64, 4, 16, 20}, {32, 8, 32, 24}, {16, 16, 64, 28}, {8, 32, 128, 32},
};

// 440 × 2^((n − 9) / 12).
const double NOTE_FREQUENCIES[12] = {
    261.6255653005986, 277.1826309768721, 293.6647679174076,  311.1269837220809, 329.6275569128699,
    349.2282314330039, 369.9944227116344, 391.99543598174927, 415.3046975799451, 440.0,
    466.1637615180899, 493.8833012561241,
};

const int PAN_TABLE[13] = {0, 43, 86, 129, 172, 215, 256, 297, 340, 383, 426, 469, 512};

int OctaveBufferBytes(int octave, bool pipi) {
  const OctaveRow& row = OCTAVE_TABLE[octave];
  return row.cycle_length * (pipi ? row.pipi_repeats : 1);
}

uint32_t MelodyRate(int octave, int note, int freq) {
  const OctaveRow& row = OCTAVE_TABLE[octave];
  // Octave 3, note 9, freq 1000 gives 128 × 440 × 8 × 0.125 = 56320, which is 440 Hz over a
  // 128-sample cycle.
  double rate =
      row.cycle_length * NOTE_FREQUENCIES[note] * row.pitch_factor * 0.125 + (freq - 1000);
  // Truncating a negative value to unsigned is undefined; such a rate is 0.
  return rate > 0.0 ? static_cast<uint32_t>(rate) : 0;
}

uint32_t DrumRate(int key) { return static_cast<uint32_t>(key * 800 + 100); }

// Volume 255 gives 0; volume 0 gives -2040, or -20.4 dB.
int32_t DeviceVolume(int volume) { return volume * 8 - 2040; }

// Pan 6 gives 0, the centre; 0 and 12 give -2560 and 2560.
int32_t DevicePan(int pan) { return (PAN_TABLE[pan] - 256) * 10; }

std::vector<uint8_t> RenderOctave(const int8_t* waveform, int octave, bool pipi) {
  const OctaveRow& row = OCTAVE_TABLE[octave];
  std::vector<uint8_t> out(OctaveBufferBytes(octave, pipi));
  int p = 0;
  for (uint8_t& byte : out) {
    byte = static_cast<uint8_t>(waveform[p]) ^ 0x80;
    p += row.step;
    // A cycle's steps sum to 256, so p returns to 0 and each repeat starts alike.
    if (p > 255) p -= 256;
  }
  return out;
}
