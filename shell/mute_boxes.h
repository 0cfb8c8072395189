// The sixteen mute check boxes of the track bar and the buttons that set them
// in groups. The boxes are the truth: the song's mute flags are copied from
// them after every action on the bar and when playback starts.
#pragma once

#include <cstdint>

extern const int mute_box_ids[16];
extern bool mute_box_ticked[16];

constexpr int CMD_TOGGLE_MELODY_MUTES = 1077;
constexpr int CMD_TOGGLE_DRUM_MUTES = 1078;
constexpr int CMD_TOGGLE_ALL_MUTES = 1081;
constexpr int CMD_SOLO = 1076;

// All boxes cleared (the bar's creation).
void ClearMuteBoxes();
// A click on the box of track t: flips it.
void ClickMuteBox(int t);
// Solo of the current track, or undoing a solo when it is already soloed.
void PressSolo(int current_track);
// One of the group buttons 1077, 1078, 1081: clears a group with any box
// ticked, else ticks the whole group.
void ToggleMuteGroup(int button);
// mute[t] = box t ticked.
void CopyMuteBoxes(uint8_t mute[16]);
// The track of a mute box control id, -1 for any other id.
int TrackOfMuteBox(int control_id);
