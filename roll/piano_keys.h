// The playable keyboard's keys. Its table is written in the key codes of a US
// layout (Z plays index 33, the right bracket 51), but a key plays by where it
// sits, not by what is printed on it: a French, German or Dvorak user gets the
// same shape under the same fingers.
#pragma once

#include <cstdint>

constexpr int PIANO_KEY_NONE = 65535;
constexpr int PIANO_KEY_COUNT = 19;

// The piano index of a US key code (33 .. 51), or PIANO_KEY_NONE.
int PianoIndexOfCode(int code);

// The US key code of the piano key at a physical position, 0 for a key that
// is no piano key. scan_code is the key as X11 and Wayland number it (the
// kernel's key code + 8); where the platform gives none (0), the key's
// character decides as a US layout prints it (upper-case letters, ',', '.',
// '/', ';', ']', and '<' for the extra key beside the left Shift).
int PianoCodeOfKey(uint32_t scan_code, int key_char);
