// The piano roll's range selection. The view's gestures and the copy toolbar
// write it; the range operations read it. sel_start and sel_end are the from
// and to fields of sel_range itself, so both spellings name the same steps.
#pragma once

#include <cstdint>

#include "model/song.h"

constexpr int32_t NO_SELECTION = -256;

extern EditRange sel_range;      // starts all zero
extern int32_t sel_track;        // track the selection was made on, NO_SELECTION = none
extern int32_t sel_all_tracks;   // 1: the range applies to all tracks
inline int32_t& sel_start = sel_range.from;  // first selected step
inline int32_t& sel_end = sel_range.to;      // last selected step, inclusive
