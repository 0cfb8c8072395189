// The sixteen mute check boxes of the track bar and the buttons that set them
// in groups. The boxes are the truth: the song's mute flags are copied from
// them after every action on the bar and when playback starts.
#pragma once

#include <cstdint>

#include "shell/control_ids.h"
#include "shell/tool_window_state.h"

// All boxes cleared (the bar's creation).
void ClearMuteBoxes();
// A click on the box of track t: flips it.
void ClickMuteBox(int t);
// Solo of the current track, or undoing a solo when it is already soloed.
void PressSolo(int current_track);
// One of the group buttons (CMD_TOGGLE_*_MUTES): clears a group with any box
// ticked, else ticks the whole group.
void ToggleMuteGroup(int button);
// mute[t] = box t ticked: into the song's flags, which the playing step reads,
// or into a plain copy.
template <typename Flag>
void CopyMuteBoxes(Flag* mute) {
  for (int t = 0; t < 16; ++t) mute[t] = TheToolWindows().mute_box_ticked[t] ? 1 : 0;
}
// The track of a mute box control id, -1 for any other id.
int TrackOfMuteBox(int control_id);
