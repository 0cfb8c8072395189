// Mouse gestures on the piano roll: placing, stretching and removing notes,
// pan and volume marks, volume lines and range selections on the current
// track. The window passes every press, move and release here in client
// pixels with the keys and buttons held; nothing here knows about windows.
// Press and move handlers do nothing while the song plays, so the sequencer
// never reads a list that is being changed.
#pragma once

#include <cstdint>

#include "roll/pointer_flags.h"

void OnLeftPress(int32_t x, int32_t y, unsigned flags);
void OnPointerMove(int32_t x, int32_t y, unsigned flags);
void OnLeftRelease();
void OnMiddlePress(int32_t x, int32_t y, unsigned flags);
void OnRightPress(int32_t x, int32_t y, unsigned flags);
void OnRightRelease();
// A side button released: 1 (back) the next track, 2 (forward) the previous one.
void OnSideButton(int button);

// The keys P and O: a left (P) or right (O) press where the pointer is, with
// neither Shift nor Ctrl. Nothing when the window cannot tell where it is.
void LeftPressAtPointer();
void RightPressAtPointer();
