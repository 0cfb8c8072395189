// The middle press (select a note's span) and the right press (remove), the
// side buttons and the presses the keys P and O make at the pointer.
#include "edit/selection.h"
#include "model/song.h"
#include "roll/pointer_gesture.h"
#include "roll/roll_host.h"
#include "sound/transport.h"
#include "view/renderer.h"
#include "view/selection_view.h"
#include "view/view_host.h"
#include "view/view_state.h"

namespace {

using namespace pointer;

PointerState& P() { return TheRoll().pointer; }

void SelectSpan(int track, int32_t first, int32_t last, unsigned flags) {
  Selection& sel = TheSelection();
  sel.sel_start() = first;
  sel.sel_end() = last;
  sel.sel_track = track;
  sel.sel_all_tracks = (flags & POINTER_CTRL) ? 1 : 0;
  ShowSelectionStatus(0);
  RenderSelectionBar();
}

void RemoveSelection() {
  TheSelection().sel_track = NO_SELECTION;
  TheRollHost().SetCopyBarStatus("");
  ClearSelectionAnchor();
  TheRollHost().UpdateCopyBarIndicators();
}

void RightPressInNoteArea(int32_t x, int32_t y) {
  Song& song = TheSong();
  const int32_t k = KeyAtY(y);
  int32_t s = StepAtX(x);
  s -= HeadPullBack(s);
  RecordGestureEdit();
  if (!IsKey(k) || !song.RemoveNoteAt(s, static_cast<uint8_t>(k))) {
    CancelGestureEdit();
    // Right-clicking another track's note makes that track current.
    const int t =
        IsKey(k) ? song.FindTrackWithNoteAt(s, static_cast<uint8_t>(k), song.current_track) : -1;
    if (t >= 0 && t != song.current_track) TheRollHost().SelectTrack(t);
  }
  RefreshNoteColumns();
}

void RightPressInPanBand(int32_t x) {
  RecordGestureEdit();
  if (!TheSong().RemoveRecordAt(StepAtX(x))) CancelGestureEdit();
  RefreshNoteColumns();
  ClearSelectionAnchor();
}

// Only the anchor of a removal drag; the drag records its undo step when it
// first removes something.
void RightPressInVolumeBand(int32_t x, int32_t y) {
  P().volume_drag_step = StepAtX(x);
  P().volume_drag_value = VolumeAtY(y);
  RefreshNoteColumns();
  ClearSelectionAnchor();
}

}  // namespace

void OnMiddlePress(int32_t x, int32_t y, unsigned flags) {
  if (TheTransport().playing || x < KEY_AREA_WIDTH || !InNoteRows(y)) return;
  const Song& song = TheSong();
  const int32_t s = StepAtX(x);
  const int32_t k = KeyAtY(y);
  // A row outside the keys matches no note; only the covering-record rule remains.
  const uint8_t key = IsKey(k) ? static_cast<uint8_t>(k) : NO_CHANGE - 1;
  int32_t first = 0, last = 0;
  int t = IsKey(k) ? song.FindTrackWithNoteAt(s, key, song.current_track) : -1;
  if (t < 0) t = song.current_track;
  t = song.FindNoteSpanAt(s, key, first, last, t);
  if (t >= 0)
    SelectSpan(t, first, last, flags);
  else
    RemoveSelection();
  RefreshNoteColumns();
}

void OnRightPress(int32_t x, int32_t y, unsigned flags) {
  if (TheTransport().playing) return;
  if (flags & POINTER_TAB) y = TheView().client_height - 8;
  P().gesture_recorded = false;
  if (x < KEY_AREA_WIDTH) return;
  if (InNoteRows(y)) {
    RightPressInNoteArea(x, y);
  } else if (InPanInput(y)) {
    RightPressInPanBand(x);
  } else if (InVolumeInput(y)) {
    RightPressInVolumeBand(x, y);
  } else if (InSelectionInput(y)) {
    RemoveSelection();
    RefreshNoteColumns();
  }
}

void OnSideButton(int button) {
  if (button == 1) TheRollHost().StepTrack(+1);
  if (button == 2) TheRollHost().StepTrack(-1);
}

namespace {

constexpr unsigned NOT_FROM_KEYS = POINTER_SHIFT | POINTER_CTRL;

}  // namespace

void LeftPressAtPointer() {
  ViewPointer at;
  if (TheRollHost().PointerInView(at)) OnLeftPress(at.x, at.y, at.held_keys & ~NOT_FROM_KEYS);
}

void RightPressAtPointer() {
  ViewPointer at;
  if (TheRollHost().PointerInView(at)) OnRightPress(at.x, at.y, at.held_keys & ~NOT_FROM_KEYS);
}
