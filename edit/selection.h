// The piano roll's range selection. The view's gestures and the copy toolbar
// write it; the range operations read it. sel_start and sel_end are the from
// and to fields of sel_range itself, so both spellings name the same steps.
#pragma once

#include <cstdint>

#include "model/song.h"

constexpr int32_t NO_SELECTION = -256;
// "none" for the pointer fields of a selection drag.
constexpr int32_t POINTER_NONE = -99999;

struct Selection {
  EditRange sel_range{};             // starts all zero
  int32_t sel_track = NO_SELECTION;  // track the selection was made on
  int32_t sel_all_tracks = 0;        // 1: the range applies to all tracks
  // Anchor of a selection being dragged in the selection bar; POINTER_NONE
  // when no drag is in progress.
  int32_t sel_anchor_x = POINTER_NONE;
  int32_t sel_anchor_step = POINTER_NONE;
  // The measure count of the last "+N" button; the duplicate messages quote
  // it whatever range the selection really has.
  int sel_measure_count = 0;

  int32_t& sel_start() { return sel_range.from; }  // first selected step
  int32_t& sel_end() { return sel_range.to; }      // last selected step, inclusive
  int32_t sel_start() const { return sel_range.from; }
  int32_t sel_end() const { return sel_range.to; }

  void Reset() { *this = Selection{}; }
};

Selection& TheSelection();
