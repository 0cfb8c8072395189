/*
 * Turns a key's scan code into the US key code of its place by searching one fixed table. The row
 * kept with each entry settles whether modifiers count: letters give way to Ctrl or Alt, digits
 * and the octave keys do not. PlaceDecides holds that modifier test, for the lookup here and for
 * callers.
 */
#include "shell/key_places.h"

#include "shell/accelerators.h"

namespace {

enum class Row { Digits, Letters, OctaveKeys };

struct PlacedKey {
  uint32_t scan_code;
  int code;  // the US key code at that place
  Row row;
};

// Each scan code stands here once, so the first match is final; the two Shift keys share one code.
constexpr PlacedKey PLACED_KEYS[] = {
    {10, '1', Row::Digits},           {11, '2', Row::Digits},           {12, '3', Row::Digits},
    {13, '4', Row::Digits},           {14, '5', Row::Digits},           {15, '6', Row::Digits},
    {16, '7', Row::Digits},           {17, '8', Row::Digits},           {18, '9', Row::Digits},
    {19, '0', Row::Digits},           {24, 'Q', Row::Letters},          {25, 'W', Row::Letters},
    {26, 'E', Row::Letters},          {27, 'R', Row::Letters},          {28, 'T', Row::Letters},
    {29, 'Y', Row::Letters},          {30, 'U', Row::Letters},          {31, 'I', Row::Letters},
    {32, 'O', Row::Letters},          {33, 'P', Row::Letters},          {38, 'A', Row::Letters},
    {39, 'S', Row::Letters},          {40, 'D', Row::Letters},          {41, 'F', Row::Letters},
    {42, 'G', Row::Letters},          {43, 'H', Row::Letters},          {44, 'J', Row::Letters},
    {45, 'K', Row::Letters},          {46, 'L', Row::Letters},          {52, 'Z', Row::Letters},
    {53, 'X', Row::Letters},          {54, 'C', Row::Letters},          {55, 'V', Row::Letters},
    {56, 'B', Row::Letters},          {57, 'N', Row::Letters},          {58, 'M', Row::Letters},
    {23, KEY_TAB, Row::OctaveKeys},   {50, KEY_SHIFT, Row::OctaveKeys},  // left Shift
    {62, KEY_SHIFT, Row::OctaveKeys},                                    // right Shift
};

// Shift is left out, so a shifted letter still goes by its place.
constexpr unsigned CHORDS = MOD_CTRL | MOD_ALT;

}  // namespace

int PlacedKeyCode(uint32_t scan_code, unsigned modifiers) {
  for (const PlacedKey& key : PLACED_KEYS) {
    if (key.scan_code != scan_code) continue;
    // Scan code 52 gives 'Z' without modifiers but 0 with Ctrl.
    if (key.row == Row::Letters && !PlaceDecides(modifiers)) return 0;
    return key.code;
  }
  return 0;
}

bool PlaceDecides(unsigned modifiers) { return (modifiers & CHORDS) == 0; }
