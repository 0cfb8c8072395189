// The left press: what it does depends on where it lands (key column, note
// area, pan band, volume band, selection bar).
#include "base/preferences.h"
#include "edit/note_primitives.h"
#include "edit/selection.h"
#include "model/song.h"
#include "roll/pointer_gesture.h"
#include "roll/roll_host.h"
#include "sound/transport.h"
#include "sound/voices.h"
#include "view/renderer.h"
#include "view/selection_view.h"
#include "view/view_host.h"
#include "view/view_state.h"

namespace {

using namespace pointer;

constexpr int KEY_PREVIEW_MS = 320;

PointerState& P() { return TheRoll().pointer; }

// DragStretch later reads the value of a note press as its key row, and RepeatsLastPress compares
// both.
void RememberPress(int32_t step, int32_t value) {
  P().last_press_step = step;
  P().last_press_value = value;
}

// The bands are measured up from the bottom edge. With a height of 600, y 584 to 599 toggles
// AlwaysCurrent, 512 to 583 the volume label and 440 to 511 the pan label.
void KeyColumnPress(int32_t y) {
  ViewState& view = TheView();
  const int32_t h = view.client_height;
  if (y >= 0 && y < h - BOTTOM_BANDS_HEIGHT) {
    const Song& song = TheSong();
    const int t = song.current_track;
    PreviewNote(KeyAtY(y), t, song.info.tracks[t].freq, KEY_PREVIEW_MS);
  } else if (y >= h - 16 && y < h) {
    TheRollHost().SetPreference(AlwaysCurrent, -1);
    RefreshView({0, h - 16, KEY_AREA_WIDTH, h});
  } else if (y >= h - 160 && y < h - 88) {
    view.show_pan_label = !view.show_pan_label;
    RefreshView({0, h - 160, KEY_AREA_WIDTH, h - 88});
  } else if (y >= h - 88 && y < h - 16) {
    view.show_volume_label = !view.show_volume_label;
    RefreshView({0, h - 88, KEY_AREA_WIDTH, h - 16});
  }
}

void NoteAreaPress(int32_t x, int32_t y) {
  int32_t s = StepAtX(x);
  const int32_t k = KeyAtY(y);
  if (!IsKey(k)) return;
  Song& song = TheSong();
  // Recorded before the note is placed, and withdrawn below if PlaceNote reports no change.
  RecordGestureEdit();
  P().head_snap_offset = HeadPullBack(s);
  // The stretch keeps the pressed step; its moves count from there and act
  // on the note the press pulled back to.
  if (DragMode && song.current_track < MELODY_TRACK_COUNT) P().stretch_start = s;
  // With step 10 pressed and a pull-back of 2, the note goes to step 8 while stretch_start stays
  // 10.
  s -= P().head_snap_offset;
  if (!PlaceNote(song, s, static_cast<uint8_t>(k))) CancelGestureEdit();
  RefreshNoteColumns();
  ClearSelectionAnchor();
  RememberPress(s, k);
}

// A second press on the mark the last press set belongs to that press's undo
// step, as long as that step is still the latest.
bool RepeatsLastPress(int32_t s, int32_t value) {
  return s == P().last_press_step && value == P().last_press_value &&
         TheSong().undo_index == P().last_press_undo_index;
}

// A repeat skips RecordGestureEdit but sets the flag it would have set, so the drag that follows
// also joins the earlier undo step.
void BandPress(int32_t s, int32_t value) {
  if (RepeatsLastPress(s, value))
    P().gesture_recorded = true;
  else
    RecordGestureEdit();
  // Read after the recording, since RepeatsLastPress looks for the position this press left
  // behind.
  P().last_press_undo_index = TheSong().undo_index;
  RememberPress(s, value);
}

void PanPress(int32_t x, int32_t y) {
  const int32_t s = StepAtX(x);
  const int32_t p = PanAtY(y);
  BandPress(s, p);
  PlacePan(TheSong(), s, static_cast<uint8_t>(p));
  RefreshNoteColumns();
  ClearSelectionAnchor();
}

void VolumePress(int32_t x, int32_t y) {
  const int32_t s = StepAtX(x);
  const int32_t v = VolumeAtY(y);
  BandPress(s, v);
  PlaceVolume(TheSong(), s, static_cast<uint8_t>(v));
  RefreshNoteColumns();
  P().volume_drag_step = s;
  P().volume_drag_value = v;
  ClearSelectionAnchor();
}

// Shift moves one end of an existing selection: with 8 to 15 selected and no snapping, a press at
// 12 sets the end to 12 and one at 4 sets the start to 4. Without a selection, Shift starts a new
// one as a plain press does.
void SelectionBarPress(int32_t x, unsigned flags) {
  Selection& sel = TheSelection();
  const int32_t s = StepAtX(x);
  if ((flags & POINTER_SHIFT) && sel.sel_track >= 0) {
    if (s > sel.sel_start())
      sel.sel_end() = SnapEnd(s);
    else
      sel.sel_start() = SnapStart(s);
  } else {
    // The x marks a selection drag as under way; the step is the end it keeps fixed.
    sel.sel_anchor_x = x;
    sel.sel_anchor_step = s;
    sel.sel_start() = SnapStart(s);
    sel.sel_end() = SnapEnd(s);
    sel.sel_track = TheSong().current_track;
    sel.sel_all_tracks = (flags & POINTER_CTRL) ? 1 : 0;
  }
  RefreshNoteColumns();
  TheRollHost().UpdateCopyBarIndicators();
}

}  // namespace

void OnLeftPress(int32_t x, int32_t y, unsigned flags) {
  const ViewState& view = TheView();
  if (TheTransport().playing) return;
  // Cleared before the dispatch, so only the area this press lands in can start a stretch or a
  // volume line.
  P().stretch_start = POINTER_UNSET;
  P().volume_drag_step = POINTER_UNSET;
  P().volume_drag_value = POINTER_UNSET;
  P().gesture_recorded = false;
  // Alt wins over the Applications key when both are held. This is set before the dispatch because
  // SnapStart and SnapEnd read it.
  P().select_unit = (flags & POINTER_ALT) ? 1 : (flags & POINTER_APPS) ? 2 : 0;
  P().tab_select = (flags & POINTER_TAB) ? 1 : 0;
  // With Tab held the press acts on the selection bar.
  if (P().tab_select == 1 && y < view.client_height - 16) y = view.client_height - 8;
  if (x >= 0 && x < KEY_AREA_WIDTH) {
    KeyColumnPress(y);
    return;
  }
  // Only a negative x gets this far.
  if (x < KEY_AREA_WIDTH) return;
  if (InNoteRows(y)) {
    NoteAreaPress(x, y);
    return;
  }
  if (InPanInput(y)) {
    PanPress(x, y);
  } else if (InVolumeInput(y)) {
    VolumePress(x, y);
  } else if (InSelectionInput(y)) {
    SelectionBarPress(x, flags);
    RememberPress(x, y);
  } else {
    RememberPress(x, y);
  }
}
