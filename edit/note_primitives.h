// The pointer editor's single-record primitives (PlaceNote, SetLengthAt,
// SetPanAt, PlacePan, PlaceVolume) work on the song's current track; this
// also holds the one piece of pointer state they read.
#pragma once

#include <cstdint>

#include "model/song.h"

struct NotePrimitiveState {
  // Length produced by the last note stretch; 1 at start-up. Only its low 8
  // bits are used.
  int32_t last_stretch_length = 1;
};
NotePrimitiveState& TheNotePrimitives();

// How long a placed note is previewed, in milliseconds.
constexpr int PLACE_PREVIEW_MS = 100;

// Each returns 0 when it changed nothing (a full pool, the value already
// there), so the caller withdraws the edit it recorded, and 1 otherwise.
// A note of `key` at step x, or the note there stretched or given the key.
int PlaceNote(Song& song, int32_t x, uint8_t key);
// The record at step x, if any, gets `length` (when below 255).
int SetLengthAt(Song& song, int32_t x, int length);
// The record at step x, if any, gets `pan`.
int SetPanAt(Song& song, int32_t x, uint8_t pan);
// A pan event at step x, or the record there gets `pan`.
int PlacePan(Song& song, int32_t x, uint8_t pan);
// A volume event at step x, or the record there gets `volume`.
int PlaceVolume(Song& song, int32_t x, uint8_t volume);
