// What the pointer handlers share: the refreshes they ask for, the snapping
// of a selection to the chosen unit and the undo step of a gesture.
#pragma once

#include <cstdint>

#include "model/undo.h"
#include "roll/pointer_editing.h"
#include "roll/roll_state.h"
#include "view/geometry.h"
#include "view/view_state.h"

namespace pointer {

constexpr int32_t FULL_HEAD_WIDTH = 16;  // px a note head covers at every zoom

inline bool IsKey(int32_t key) { return key >= 0 && key <= TOP_KEY; }
inline bool InNoteRows(int32_t y) {
  return y >= 0 && y < TheView().client_height - BOTTOM_BANDS_HEIGHT;
}

// Steps a press inside a note head is pulled back onto its first step: a head
// is drawn 16 px wide, so below 16 px per step it covers several steps.
// 0 when nothing is pulled back.
int32_t HeadPullBack(int32_t step);

// The selection's ends snapped to beats (GridMode or Alt) or measures (the
// Applications key), or left as they are.
int32_t SnapStart(int32_t step);
int32_t SnapEnd(int32_t step);

void RefreshNoteColumns();
void RefreshKeyRow(int32_t key);
void ClearSelectionAnchor();

// The undo step of the gesture under way: recorded at most once.
void RecordGestureEdit();
void CancelGestureEdit();

// A change made while dragging: it belongs to the press's undo step, or, when
// the press recorded none, gets one of its own (withdrawn when the change
// reports nothing done).
template <typename Change>
int DragEdit(Change change) {
  if (TheRoll().pointer.gesture_recorded) return change();
  RecordGestureEdit();
  const int changed = change();
  if (!changed) CancelGestureEdit();
  return changed;
}

}  // namespace pointer
