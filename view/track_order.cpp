/*
 * Keeps two most-recent-first lists, each a permutation of its group's eight tracks.
 */
#include "view/track_order.h"

int melody_order[8] = {0, 1, 2, 3, 4, 5, 6, 7};
int drum_order[8] = {8, 9, 10, 11, 12, 13, 14, 15};

void ResetTrackOrder() {
  for (int i = 0; i < 8; ++i) {
    melody_order[i] = i;
    drum_order[i] = 8 + i;
  }
}

void TouchTrack(int t) {
  if (t < 0 || t >= 16) return;
  int* order = t >= 8 ? drum_order : melody_order;
  int at = 0;
  while (at < 8 && order[at] != t) ++at;
  if (at == 8) return;
  // Shifts from the back, so nothing is overwritten early: touching 3 in the start-up order gives
  // 3, 0, 1, 2, 4, 5, 6, 7.
  for (; at > 0; --at) order[at] = order[at - 1];
  order[0] = t;
}

int TrackAtDepth(int depth, bool drums) {
  if (depth < 0 || depth > 7) return -1;
  return (drums ? drum_order : melody_order)[7 - depth];
}
