// The pointer editor's single-record primitives (Song::PlaceNote, SetLengthAt,
// SetPanAt, PlacePan, PlaceVolume) work on the current track; this holds the
// one piece of pointer state they read, which the pointer editor writes.
#pragma once

#include <cstdint>

struct NotePrimitiveState {
  // Length produced by the last note stretch; 1 at start-up. Only its low 8
  // bits are used.
  int32_t last_stretch_length = 1;
};
NotePrimitiveState& TheNotePrimitives();

// How long a placed note is previewed, in milliseconds.
constexpr int PLACE_PREVIEW_MS = 100;
