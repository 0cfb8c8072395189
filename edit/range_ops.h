// Range operations on one or two tracks of a song: overlap trim, delete, copy,
// pan and key shifts, track swap. Each keeps the list invariants of
// model/song.h; false says nothing was done (an empty range, a full pool).
#pragma once

#include "model/song.h"

// Shortens every note that runs into the next note of its track.
bool TrimOverlaps(Song& song, int track);
// Releases the records of range.track from range.from to range.to.
bool DeleteRange(Song& song, const EditRange& range);
// range.times copies of the range, to track range.value from range.dest_x on,
// over whatever was there.
bool CopyRange(Song& song, const EditRange& range);
// Pan up or down by range.value (mode 0 = up), or mirrored around the centre
// when range.value is 254.
bool ShiftPan(Song& song, const EditRange& range);
// Keys up or down by range.value (mode 0 = up), clamped to the keyboard.
bool Transpose(Song& song, const EditRange& range);
// Tracks range.track and range.value trade notes, instruments and defaults.
bool SwapTracks(Song& song, const EditRange& range);
