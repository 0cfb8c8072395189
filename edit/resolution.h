// The Change Resolution commands: steps per beat multiplied or divided by 2
// or 3, positions rescaled, and the view and the player put back to the start.
#pragma once

#include "model/song.h"

// Steps per beat times factor: every position and held melody note length
// scaled, the wait divided, records too far out for a step dropped.
bool IncreaseResolution(Song& song, int factor);
// Steps per beat divided by factor: records off the new grid dropped, the
// others' positions and lengths divided, the wait multiplied.
bool ReduceResolution(Song& song, int factor);
// After IncreaseResolution or ReduceResolution: the view and the player go back
// to step 0, the main window takes the keyboard focus, the view is redrawn and
// the track bar shows the new wait.
void ResolutionFollowUp(Song& song);
