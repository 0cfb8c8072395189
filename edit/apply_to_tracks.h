// The driver of the Operations and Note Volume commands: one pan, volume or
// key change over the selection (or the whole song) of a group of tracks.
#pragma once

#include "model/song.h"

// Which tracks: a track number 0..15, or one of these.
constexpr int MELODY_TRACKS = -1;
constexpr int DRUM_TRACKS = -2;
constexpr int ALL_TRACKS = -3;
constexpr int CURRENT_TRACK = -4;

// Op codes.
constexpr int OP_TRANSPOSE = 0;
constexpr int OP_VOLUME_STEP = 1;
constexpr int OP_PAN = 2;
constexpr int OP_VOLUME_SCALE = 10;
constexpr int OP_FIRST_CURVE = 64;   // 64..83: ShapeVolume with mode = op
constexpr int OP_FIRST_EVENTS = 84;  // 84 and above: AddVolumeEvents with kind = op - 84

// Does nothing while playing or for amount 0. A negative amount moves down by
// its magnitude; only the low 8 bits of the magnitude count.
void ApplyToTracks(Song& song, int amount, int which, int op);
// On the program's song.
void ApplyToTracks(int amount, int which, int op);
