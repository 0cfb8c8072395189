/*
 * Joins the song's undo ring to the user's commands and passes the outcome to the host. RecordEdit
 * has to run before the change, since it stores the state that Undo returns to.
 */
#include "model/song.h"
#include "model/undo.h"

void RecordEdit() {
  Song& song = TheSong();
  // The result is nonzero only when Undo has just become possible or Redo has just been lost, so a
  // run of edits announces the undo state once.
  if (song.PushUndo() != 0) song.Host().UndoStateChanged(song);
  song.Host().EditRecorded(song);
}

void CancelEdit() {
  Song& song = TheSong();
  if (song.DropLastUndo() != 0) song.Host().UndoStateChanged(song);
  song.Host().EditWithdrawn(song);
}

void UndoCommand() {
  Song& song = TheSong();
  song.Undo();
  song.Host().SongRestored(song);
}

void RedoCommand() {
  Song& song = TheSong();
  song.Redo();
  song.Host().SongRestored(song);
}

void RecordSave() {
  Song& song = TheSong();
  song.saved_index = song.undo_index;
}
