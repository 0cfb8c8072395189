// The copy toolbar's operations: measure selections from the left edge of the
// view, duplicating the selection there, deleting it, and opening or closing a
// gap of its size. Each takes the step at the view's left edge and the status
// line as it stands, and gives back what the status line holds and shows
// afterwards; the undo step and the repaint are the caller's
// (copy_bar_buttons.h and the shell).
#pragma once

#include <cstdint>
#include <string>

#include "model/song.h"

struct CopyBarText {
  std::string status;  // the stored status line (the selection description)
  std::string shown;   // what the line shows: the status, often with a suffix
};

// Tracks first..last, inclusive.
struct TrackSpan {
  int first;
  int last;
};

bool HasSelection();
// "You must specify a range.", as status and shown text.
CopyBarText NoRangeRefusal();
// The tracks the selection covers: sel_track alone, or every track (only the
// current track's group with AlwaysCurrent).
TrackSpan SelectedTracks(const Song& song);

// "+N": N measures from the measure at the left edge, on the current track or
// on all tracks. Changes no note.
CopyBarText SelectMeasures(const Song& song, int measures, bool all_tracks, int32_t left_step);
// Without a selection these two refuse with text 67 and change nothing.
CopyBarText DeleteSelection(Song& song, const std::string& status);
CopyBarText DuplicateSelection(Song& song, int times, int32_t left_step, const std::string& status);
// Without a selection these two work on the one step at the left edge of
// every track. Everything from the range's start on moves later by the
// range's size; or the range goes and everything after it moves earlier.
CopyBarText InsertSpace(Song& song, int32_t left_step, const std::string& status);
CopyBarText DeleteAndClose(Song& song, int32_t left_step, const std::string& status);

// Moves every record of `track` at or after `from` by `steps` (later when
// positive). The list keeps its order and its records: nothing is taken from
// the pool, so a full pool cannot stop it. False, changing nothing, when a
// record would leave the 32-bit step range or land on a step before `from`
// that is in use.
bool ShiftRecordsFrom(Song& song, int track, int32_t from, int64_t steps);
