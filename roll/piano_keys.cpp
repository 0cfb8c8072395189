#include "roll/piano_keys.h"

namespace {

struct PianoKey {
  int code;            // US virtual-key code the table is written in
  int key_char;        // what a US layout prints on it
  uint32_t scan_code;  // its position: X11 / Wayland key code
  int index;
};

// The bottom letter row and its neighbours, lowest note first.
constexpr PianoKey PIANO_KEYS[PIANO_KEY_COUNT] = {
    {90, 'Z', 52, 33},  {83, 'S', 39, 34},  {88, 'X', 53, 35},  {67, 'C', 54, 36},
    {70, 'F', 41, 37},  {86, 'V', 55, 38},  {71, 'G', 42, 39},  {66, 'B', 56, 40},
    {78, 'N', 57, 41},  {74, 'J', 44, 42},  {77, 'M', 58, 43},  {75, 'K', 45, 44},
    {188, ',', 59, 45}, {76, 'L', 46, 46},  {190, '.', 60, 47}, {191, '/', 61, 48},
    {186, ';', 47, 49}, {226, '<', 94, 50}, {221, ']', 35, 51},
};

}  // namespace

int PianoIndexOfCode(int code) {
  for (const PianoKey& key : PIANO_KEYS) {
    if (key.code == code) return key.index;
  }
  return PIANO_KEY_NONE;
}

int PianoCodeOfKey(uint32_t scan_code, int key_char) {
  for (const PianoKey& key : PIANO_KEYS) {
    if (scan_code != 0 ? key.scan_code == scan_code : key.key_char == key_char) return key.code;
  }
  return 0;
}
