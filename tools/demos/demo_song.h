// What the example songs are written with: a header, instruments, notes by
// name, and volume and pan events, straight into a reset song's lists.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/song.h"

namespace demo {

constexpr uint8_t CENTRE = 6;

// Drum numbers of the bank by name.
enum Drum : uint8_t {
  BASS01 = 0,
  SNARE01 = 2,
  TOM01 = 4,
  HICLOSE = 5,
  HIOPEN = 6,
  CRASH = 7,
  CONGA = 8,
  WOODBLOCK = 9,
  BASS03 = 10,
  TOM02 = 11,
  BASS04 = 12,
  SNARE03 = 14,
  SNARE04 = 15,
  HICLOSE02 = 16,
  HIOPEN02 = 17,
  CRASH02 = 20,
  REVERSE_CYMBAL = 21,
  RIDE = 22,
  TOM03 = 23,
  TOM04 = 24,
  TIMPANI = 25,
  BELL = 26,
  CLAP = 36,
  SHAKER = 37,
  ZAP = 38,
};
// The key at which a drum plays at its recorded rate.
constexpr uint8_t DRUM_KEY = 27;

// A key from a note name: "A4" is 440 Hz (key 45), "C4" middle C (key 36);
// "#" and "b" follow the letter.
uint8_t Key(std::string_view name);

// A reset song with this tempo, grid and loop (steps).
void StartSong(Song& song, int wait, int beats_per_measure, int steps_per_beat, int32_t loop_end);
// A melody waveform 0..99 or, on tracks 8..15, a drum number 0..41.
void SetInstrument(Song& song, int track, int sound, bool pipi = false);

// One record at step x; a record already there is replaced.
void AddNote(Song& song, int track, int32_t x, int length, uint8_t key, uint8_t volume,
             uint8_t pan = CENTRE);
void AddDrum(Song& song, int track, int32_t x, uint8_t volume, uint8_t pan = CENTRE,
             uint8_t key = DRUM_KEY);
// A pan/volume event; NO_CHANGE leaves that value alone.
void AddEvent(Song& song, int track, int32_t x, uint8_t volume, uint8_t pan = NO_CHANGE);

}  // namespace demo
