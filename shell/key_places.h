// The keys that count by where they sit, as the playable keyboard's do: the
// letter and digit keys, so the track keys (1 .. 8 and Q .. I, with Shift
// their mutes) and P and O beside them, and the octave keys Tab and Shift. A
// French or German user finds track 1 and track Y under the same fingers as a
// US user, though the keys print "&" and "Z" there, and the "Q" a French
// layout prints where the US A sits selects nothing.
#pragma once

#include <cstdint>

// The US key code (the shortcut table's numbering) of the key at scan_code,
// where X11 and Wayland number it (the kernel's key code + 8), when its place
// decides with these MOD_* modifiers; 0 when it is no such key, or when its
// character decides: with Ctrl or Alt a letter keeps what it prints, so Ctrl+Z
// undoes where the Z is printed. The digit row counts by place with every
// modifier, since some layouts give its digits only with Shift.
int PlacedKeyCode(uint32_t scan_code, unsigned modifiers);

// Whether a key pressed with these modifiers is known by its place alone: a
// key of no place in PlacedKeyCode's table then stands for no letter or digit,
// whatever it prints.
bool PlaceDecides(unsigned modifiers);
