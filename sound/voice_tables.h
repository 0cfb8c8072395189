// The synthesizer's fixed tables and the conversions from song values to
// buffer rates, volumes and pans.
#pragma once

#include <cstdint>
#include <vector>

constexpr int MELODY_TRACKS = 8;
constexpr int DRUM_VOICES = 8;
constexpr int OCTAVES = 8;
constexpr int ALTERNATES = 2;
constexpr int KEYS = 96;         // keys 0..95; octave = key / 12
constexpr uint8_t NO_KEY = 255;  // `sounding_key` when a track sounds nothing
constexpr int WAVEFORMS = 100;
constexpr int WAVEFORM_SAMPLES = 256;
constexpr int DRUM_SOUNDS = 42;
constexpr uint32_t VOICE_SAMPLE_RATE = 22050;  // the melody buffers' format
constexpr int32_t PREVIEW_VOLUME = -760;       // hundredths of a decibel

struct OctaveRow {
  int cycle_length;  // samples in one cycle of the octave's buffer
  int step;          // decimation step through the 256-sample waveform
  int pitch_factor;
  int pipi_repeats;  // cycles in a pipi burst
};

extern const OctaveRow OCTAVE_TABLE[OCTAVES];
extern const double NOTE_FREQUENCIES[12];  // middle C .. B, A = 440 Hz
extern const int PAN_TABLE[13];

// Bytes in octave k's buffer with or without pipi.
int OctaveBufferBytes(int octave, bool pipi);

// Octave k's buffer bytes for a 256-sample waveform: the waveform decimated by
// the octave's step, repeated for the pipi repeats, each sample converted to
// unsigned (the top bit flipped).
std::vector<uint8_t> RenderOctave(const int8_t* waveform, int octave, bool pipi);

// Rate of octave k's buffer for note n (0..11) with the track's freq (1000 =
// no adjustment), in samples per second; 0 when the adjustment would make it
// negative.
uint32_t MelodyRate(int octave, int note, int freq);
uint32_t DrumRate(int key);

// Song values (volume 0..255, pan 0..12) to device hundredths of a decibel.
int32_t DeviceVolume(int volume);
int32_t DevicePan(int pan);
