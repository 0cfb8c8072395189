// The order in which each group's tracks were last made current. The renderer
// draws a group from the least to the most recently selected track, so the
// track chosen last lies on top.
// The lists are TheView().melody_order and drum_order (view/view_state.h).
#pragma once

// Start-up order: 0 .. 7 and 8 .. 15.
void ResetTrackOrder();
// Moves track t to the front of its group's list; the tracks before it move
// one place back.
void TouchTrack(int t);
// The track at position 7 - depth of the group's list: depth 0 is the least
// recently selected one.
int TrackAtDepth(int depth, bool drums);
