/*
 * Turns steps into selection bounds, redraws the touched part of the roll and keeps a gesture to
 * one undo step. Handlers record before they change the song and cancel when nothing changed. Both
 * calls go by gesture_recorded, so repeating either has no effect.
 */
#include "roll/pointer_gesture.h"

#include "base/preferences.h"
#include "model/song.h"
#include "view/renderer.h"
#include "view/selection_view.h"
#include "view/view_host.h"
#include "view/view_state.h"

namespace pointer {

// At 4 px per step a head covers 16 / 4 = 4 steps, so the search is given that reach. A result of
// zero or less means no pull-back.
int32_t HeadPullBack(int32_t step) {
  const ViewState& view = TheView();
  if (view.NoteWidth >= FULL_HEAD_WIDTH) return 0;
  const int distance = TheSong().HeadDistanceAt(step, FULL_HEAD_WIDTH / view.NoteWidth);
  return distance > 0 ? distance : 0;
}

// GridMode wins over the Applications key.
int32_t SnapStart(int32_t step) {
  if (GridMode || TheRoll().pointer.select_unit == 1) return BeatStartOf(step);
  if (TheRoll().pointer.select_unit == 2) return MeasureStartOf(step);
  return step;
}

int32_t SnapEnd(int32_t step) {
  if (GridMode || TheRoll().pointer.select_unit == 1) return BeatEndOf(step);
  if (TheRoll().pointer.select_unit == 2) return MeasureEndOf(step);
  return step;
}

void RefreshNoteColumns() { RefreshView(NoteAreaColumns()); }

void RefreshKeyRow(int32_t key) {
  const int32_t top = YOfKey(key);
  RefreshView({KEY_AREA_WIDTH, top, TheView().client_width, top + KEY_ROW_HEIGHT});
}

void ClearSelectionAnchor() {
  TheSelection().sel_anchor_x = POINTER_NONE;
  TheSelection().sel_anchor_step = POINTER_NONE;
}

void RecordGestureEdit() {
  if (TheRoll().pointer.gesture_recorded) return;
  RecordEdit();
  TheRoll().pointer.gesture_recorded = true;
}

void CancelGestureEdit() {
  if (!TheRoll().pointer.gesture_recorded) return;
  CancelEdit();
  TheRoll().pointer.gesture_recorded = false;
}

}  // namespace pointer
