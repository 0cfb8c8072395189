/*
 * Holds the ticked state of the mute boxes in TheToolWindows() and shows it on the bar. The
 * changes made here pass through SetBox, which keeps the two in step.
 */
#include "shell/mute_boxes.h"

#include "shell/bars_ui.h"

namespace {

void SetBox(int t, bool ticked) {
  TheToolWindows().mute_box_ticked[t] = ticked;
  TheBars().SetMuteBox(t, ticked);
}

}  // namespace

void ClearMuteBoxes() {
  for (int t = 0; t < 16; ++t) SetBox(t, false);
}

void ClickMuteBox(int t) {
  if (t >= 0 && t < 16) SetBox(t, !TheToolWindows().mute_box_ticked[t]);
}

void PressSolo(int current_track) {
  // Soloed means that the current track alone is unticked: with track 3 current, box 3 clear and
  // the others ticked, a second press clears them all.
  bool already_soloed = !TheToolWindows().mute_box_ticked[current_track];
  for (int t = 0; t < 16 && already_soloed; ++t) {
    if (t != current_track && !TheToolWindows().mute_box_ticked[t]) already_soloed = false;
  }
  for (int t = 0; t < 16; ++t) SetBox(t, already_soloed ? false : t != current_track);
}

void ToggleMuteGroup(int button) {
  // Drums are tracks 8 to 15 and melody 0 to 7; a different id covers 0 to 15.
  int first = button == CMD_TOGGLE_DRUM_MUTES ? 8 : 0;
  int last = button == CMD_TOGGLE_MELODY_MUTES ? 7 : 15;
  bool any_ticked = false;
  for (int t = first; t <= last; ++t)
    any_ticked = any_ticked || TheToolWindows().mute_box_ticked[t];
  for (int t = first; t <= last; ++t) SetBox(t, !any_ticked);
}

int TrackOfMuteBox(int control_id) {
  for (int t = 0; t < 16; ++t) {
    if (mute_box_ids[t] == control_id) return t;
  }
  return -1;
}
