// Mouse gestures on the piano roll: placing, stretching and removing notes,
// pan and volume marks, volume lines and range selections on the current
// track. The window passes every press, move and release here in client
// pixels with the keys and buttons held; nothing here knows about windows.
// Press and move handlers do nothing while the song plays, so the sequencer
// never reads a list that is being changed.
#pragma once

#include <cstdint>

#include "roll/pointer_flags.h"

// "None" for the pointer fields below.
constexpr int32_t POINTER_UNSET = -99999;

struct PointerState {
  int32_t select_unit = 0;          // 0 steps, 1 beats (Alt), 2 measures (Applications key)
  int32_t tab_select = 0;           // Tab held at the last left press; -1 after a right release
  int32_t stretch_start = POINTER_UNSET;  // pressed step of a note stretch (DragMode)
  int32_t head_snap_offset = 0;     // steps the last press was pulled back onto a note head
  int32_t volume_drag_step = POINTER_UNSET;  // anchor of a volume line or removal drag
  int32_t volume_drag_value = POINTER_UNSET;
  int32_t last_press_step = POINTER_UNSET;   // (step, key / pan / volume) of the last left press
  int32_t last_press_value = POINTER_UNSET;
  // The undo position right after the last press in a band, so a second press
  // on the same mark is folded into its step only while that step is the
  // latest one (not after an undo or another command).
  int32_t last_press_undo_index = -1;
  // The gesture under way has an undo step of its own (its press recorded
  // one, or its drag did), so further changes of the drag belong to it.
  bool gesture_recorded = false;
};

extern PointerState pointer_state;
// Start-up values (tests, and a song replaced under a gesture).
void ResetPointerState();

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
