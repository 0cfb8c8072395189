// The playable keyboard: the piano keys, Tab one octave up, Shift one octave
// down. A held piano key sounds on one of the current track's two preview
// voices until it is released or the window loses the keyboard. While the
// song plays the keyboard works only with EnablePlaying. The roll's other
// keys (F5 and keypad 0, the scroll keys) are rows of the command table.
#pragma once

#include <cstdint>

// code: the key in the US layout's virtual-key numbering, piano keys by
// position (PianoCodeOfKey). repeat: an auto-repeated press. False when the
// key is none of the playable keyboard's.
bool OnKeyDown(int code, bool repeat);
bool OnKeyUp(int code);
// The window lost the keyboard: every held key stops sounding and lights no
// more, and Tab and Shift count as released, since their releases will go
// elsewhere.
void ReleaseHeldKeys();
