// The song edits of the Operations, Note Volume and Change Resolution menus as
// data: the shell's command table gives each of its rows one of these, and
// runs it here as one undo step.
#pragma once

#include "model/song.h"

// ApplyToTracks(amount, which, op) over the selection or the whole song.
struct TrackOperation {
  int amount;
  int which;
  int op;
};

// IncreaseResolution or ReduceResolution by a factor.
struct ResolutionChange {
  bool increase;
  int factor;
};

// Changes the resolution and puts the view and the player back to step 0.
void RunResolutionChange(Song& song, const ResolutionChange& change);

// On the program's song, each as one undo step under an EditGuard: nothing
// happens while playing.
void RunTrackOperation(const TrackOperation& operation);
void RunResolutionChange(const ResolutionChange& change);
