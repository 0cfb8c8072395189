/*
 * Keeps two lists of eight tracks, most recently selected first; moving entries without adding or
 * dropping any keeps each track listed once.
 */
#include "view/track_order.h"

#include "view/view_state.h"

void ResetTrackOrder() {
  ViewState& view = TheView();
  for (int i = 0; i < 8; ++i) {
    view.melody_order[i] = i;
    view.drum_order[i] = 8 + i;
  }
}

void TouchTrack(int t) {
  ViewState& view = TheView();
  if (t < 0 || t >= 16) return;
  int* order = t >= 8 ? view.drum_order : view.melody_order;
  int at = 0;
  while (at < 8 && order[at] != t) ++at;
  if (at == 8) return;
  // Touching 2 in 0 1 2 3 gives 2 0 1 3.
  for (; at > 0; --at) order[at] = order[at - 1];
  order[0] = t;
}

int TrackAtDepth(int depth, bool drums) {
  const ViewState& view = TheView();
  if (depth < 0 || depth > 7) return -1;
  return (drums ? view.drum_order : view.melody_order)[7 - depth];
}
