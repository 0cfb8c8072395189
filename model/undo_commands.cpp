#include "model/song.h"
#include "model/undo.h"

namespace {

// The view follows the restored grid, as after a grid change.
void ShowRestoredSong(Song& song) {
  SongHost& host = song.Host();
  const int beats = song.info.beats_per_measure;
  const int steps = song.info.steps_per_beat;
  host.SetScrollXMax(int32_t{beats} * steps * 1024);
  host.RebuildGridStrips(beats, steps);
  host.RenderView();
  // The menu follows the song's own flags: a command with nothing to do must
  // not enable the other item.
  host.SetUndoMenuState(song.can_undo, song.can_redo);
  host.SetModified(song.undo_index != song.saved_index);
  host.ShowWait(song.info.wait);
}

}  // namespace

void RecordEdit() {
  Song& song = TheSong();
  if (song.PushUndo() != 0) song.Host().SetUndoMenuState(true, false);
  song.Host().MarkModified();
}

void CancelEdit() {
  Song& song = TheSong();
  if (song.DropLastUndo() != 0) song.Host().SetUndoMenuState(false, false);
}

void UndoCommand() {
  Song& song = TheSong();
  song.Undo();
  ShowRestoredSong(song);
}

void RedoCommand() {
  Song& song = TheSong();
  song.Redo();
  ShowRestoredSong(song);
}

void RecordSave() {
  Song& song = TheSong();
  song.saved_index = song.undo_index;
}
