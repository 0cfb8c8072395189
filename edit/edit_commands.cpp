/*
 * Runs menu edits. The overloads without a song argument hold an EditGuard for the whole call, so
 * the undo step is recorded before the first change; the two-argument RunResolutionChange rescales
 * without a guard.
 */
#include "edit/edit_commands.h"

#include "edit/apply_to_tracks.h"
#include "edit/edit_guard.h"
#include "edit/resolution.h"

void RunResolutionChange(Song& song, const ResolutionChange& change) {
  if (change.increase) {
    IncreaseResolution(song, change.factor);
  } else {
    ReduceResolution(song, change.factor);
  }
  ResolutionFollowUp(song);
}

void RunTrackOperation(const TrackOperation& operation) {
  EditGuard edit;
  if (edit.Refused()) return;
  ApplyToTracks(operation.amount, operation.which, operation.op);
}

void RunResolutionChange(const ResolutionChange& change) {
  EditGuard edit;
  if (edit.Refused()) return;
  RunResolutionChange(TheSong(), change);
}
