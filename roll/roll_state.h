// The piano roll's own state: the pointer gesture under way and what the
// playable keyboard holds. One object, owned here and reached through
// TheRoll(); only the window's thread touches it.
#pragma once

#include <cstdint>

// "None" for the pointer fields below.
constexpr int32_t POINTER_UNSET = -99999;

struct PointerState {
  int32_t select_unit = 0;  // 0 steps, 1 beats (Alt), 2 measures (Applications key)
  int32_t tab_select = 0;   // Tab held at the last left press; -1 after a right release
  int32_t stretch_start = POINTER_UNSET;  // pressed step of a note stretch (DragMode)
  int32_t head_snap_offset = 0;           // steps the last press was pulled back onto a note head
  int32_t volume_drag_step = POINTER_UNSET;  // anchor of a volume line or removal drag
  int32_t volume_drag_value = POINTER_UNSET;
  int32_t last_press_step = POINTER_UNSET;  // (step, key / pan / volume) of the last left press
  int32_t last_press_value = POINTER_UNSET;
  // The undo position right after the last press in a band, so a second press
  // on the same mark is folded into its step only while that step is the
  // latest one (not after an undo or another command).
  int32_t last_press_undo_index = -1;
  // The gesture under way has an undo step of its own (its press recorded
  // one, or its drag did), so further changes of the drag belong to it.
  bool gesture_recorded = false;

  void Reset() { *this = PointerState{}; }
};

struct HeldPianoKey {
  int32_t voice = -1;  // preview voice 0 or 1 sounding it; -1 when not held
  int32_t key = 0;     // the key it started, and on which track
  int32_t track = 0;
};

struct PianoState {
  HeldPianoKey held[128];  // by piano index
  int32_t voice_toggle = 0;
  int32_t octave_up = 0;    // Tab held
  int32_t octave_down = 0;  // Shift held

  void Reset() { *this = PianoState{}; }
};

struct RollState {
  PointerState pointer;
  PianoState piano;

  // Start-up values.
  void Reset() {
    pointer.Reset();
    piano.Reset();
  }
};

RollState& TheRoll();
