// The Change Resolution commands: steps per beat multiplied or divided by 2
// or 3, positions rescaled, and the view and the player put back to the start.
#pragma once

#include "model/song.h"

// After IncreaseResolution or ReduceResolution: the view and the player go back
// to step 0, the main window takes the keyboard focus, the view is redrawn and
// the track bar shows the new wait.
void ResolutionFollowUp(Song& song);
