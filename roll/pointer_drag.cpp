// Moves and releases: the selection drag, the note stretch, pan drags, the
// volume line and the right-button removal drag.
#include <algorithm>

#include "edit/note_primitives.h"
#include "edit/range_ops.h"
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

bool HasVolumeAnchor() { return P().volume_drag_step != POINTER_UNSET; }

void ClearVolumeAnchor() {
  P().volume_drag_step = POINTER_UNSET;
  P().volume_drag_value = POINTER_UNSET;
}

// The anchor step stays put while the pointer may be on either side of it: anchor 20 with the
// pointer at 12 gives a start snapped from 12 and an end snapped from 20.
void DragSelection(int32_t s) {
  const ViewState& view = TheView();
  Selection& sel = TheSelection();
  const int32_t a = sel.sel_anchor_step;
  sel.sel_start() = SnapStart(std::min(s, a));
  sel.sel_end() = SnapEnd(std::max(s, a));
  RenderSelectionBar();
  TheViewHost().Invalidate(
      {KEY_AREA_WIDTH, view.client_height - 16, view.client_width, view.client_height});
}

// The stretch sets the length of the note the press acted on (pulled back
// onto its head at narrow zooms) by how far the pointer went right of the
// pressed step.
void DragStretch(int32_t s, int32_t y) {
  const int32_t pressed = P().stretch_start;
  const int32_t key_row = P().last_press_value;
  if (s == pressed && KeyAtY(y) == key_row) return;
  if (s == pressed) {
    RefreshKeyRow(key_row);
    return;
  }
  // Both ends shift by the pull-back, so the length counts from the pressed step: pressed 10,
  // pulled back 2, pointer at 13 gives head 8, end 11 and length 4. Left of the pressed step the
  // maximum holds the length at 1.
  const int32_t head = pressed - P().head_snap_offset;
  const int32_t end = std::max(s, pressed) - P().head_snap_offset;
  const int32_t length = end - head + 1;
  if (DragEdit([&] { return SetLengthAt(TheSong(), head, length); })) {
    RefreshKeyRow(key_row);
    TheNotePrimitives().last_stretch_length = length;
  }
}

// Whole-number slope: the division truncates before the multiplication.
int DrawVolumeLine(int32_t sb, int32_t vb) {
  // Fills the steps from the anchor up to, but not including, the pointer's. From step 10 at
  // volume 100 to step 14 at 110 the slope is 10 / 4 = 2, so steps 10 to 13 get 100, 102, 104 and
  // 106.
  Song& song = TheSong();
  const int32_t sa = P().volume_drag_step, va = P().volume_drag_value;
  int changed = 0;
  if (sb > sa) {
    const int32_t slope = (vb - va) / (sb - sa);
    for (int32_t i = sa; i < sb; ++i)
      changed |= PlaceVolume(song, i, static_cast<uint8_t>(va + slope * (i - sa)));
  } else if (sb < sa) {
    const int32_t slope = (va - vb) / (sa - sb);
    for (int32_t i = sa; i > sb; --i)
      changed |= PlaceVolume(song, i, static_cast<uint8_t>(vb + slope * (i - sb)));
  }
  // The pointer becomes the next anchor, so successive moves join into one line with bends.
  P().volume_drag_step = sb;
  P().volume_drag_value = vb;
  // Set exactly, which makes up for what the truncated slope lost. It is also the one step written
  // when the pointer moves only vertically.
  changed |= PlaceVolume(song, sb, static_cast<uint8_t>(vb));
  return changed;
}

// Visits the steps between two moves, as a fast pointer skips some. With s equal to the anchor the
// loop does not run and just that step is cleared.
int RemoveAlongPath(int32_t s, int32_t y) {
  Song& song = TheSong();
  const int32_t sa = P().volume_drag_step;
  const int32_t direction = s > sa ? 1 : -1;
  int removed = 0;
  // The |= form calls RemoveRecordAt on each step even after one has succeeded; a short-circuiting
  // || would stop removing.
  for (int32_t i = sa; i != s; i += direction) removed |= song.RemoveRecordAt(i);
  P().volume_drag_step = s;
  P().volume_drag_value = VolumeAtY(y);
  removed |= song.RemoveRecordAt(s);
  return removed;
}

// Only a gesture that changed the track can have made notes overlap.
void EndStretch() {
  if (P().gesture_recorded && !TheTransport().playing)
    TrimOverlaps(TheSong(), TheSong().current_track);
  P().stretch_start = POINTER_UNSET;
}

void MoveWithLeftButton(int32_t s, int32_t y) {
  const ViewState& view = TheView();
  if (P().stretch_start != POINTER_UNSET) DragStretch(s, y);
  if (InPanInput(y)) {
    const uint8_t pan = static_cast<uint8_t>(PanAtY(y));
    if (DragEdit([&] { return SetPanAt(TheSong(), s, pan); }))
      RefreshView(
          {KEY_AREA_WIDTH, view.client_height - 159, view.client_width, view.client_height - 87});
    return;
  }
  // OnLeftPress drops the old anchor and VolumePress sets a new one, so a left drag begun
  // elsewhere draws no line on entering this band.
  if (InVolumeInput(y) && HasVolumeAnchor()) {
    const int32_t v = VolumeAtY(y);
    if (DragEdit([&] { return DrawVolumeLine(s, v); })) RefreshNoteColumns();
  }
}

}  // namespace

void OnPointerMove(int32_t x, int32_t y, unsigned flags) {
  if (TheTransport().playing) return;
  const int32_t s = StepAtX(x);
  // A selection drag owns the pointer until its anchor is cleared, even over the note rows or the
  // bands.
  if (TheSelection().sel_anchor_x != POINTER_NONE) {
    if (flags & POINTER_LEFT) DragSelection(s);
    return;
  }
  if (flags & POINTER_LEFT) {
    MoveWithLeftButton(s, y);
    return;
  }
  if ((flags & POINTER_RIGHT) && InVolumeInput(y) && HasVolumeAnchor()) {
    if (DragEdit([&] { return RemoveAlongPath(s, y); })) RefreshNoteColumns();
  }
  // The left button went up outside the window: the stretch ends here.
  if (P().stretch_start != POINTER_UNSET) {
    const int32_t key_row = P().last_press_value;
    EndStretch();
    RefreshKeyRow(key_row);
  }
}

// Playback is not tested here: a song started mid-gesture must still leave no stretch or selection
// anchor behind, and EndStretch checks for itself before trimming.
void OnLeftRelease() {
  if (P().stretch_start != POINTER_UNSET) {
    EndStretch();
    RefreshNoteColumns();
  }
  if (TheSelection().sel_anchor_x != POINTER_NONE) {
    ShowSelectionStatus(0);
    ClearSelectionAnchor();
    RenderView();
    TheRollHost().UpdateCopyBarIndicators();
    TheViewHost().Invalidate(NoteAreaColumns());
    ClearVolumeAnchor();
    P().head_snap_offset = 0;
  }
}

void OnRightRelease() {
  ClearVolumeAnchor();
  RenderView();
  TheRollHost().UpdateCopyBarIndicators();
  TheViewHost().Invalidate(NoteAreaColumns());
  P().select_unit = 0;
  P().tab_select = -1;
}
