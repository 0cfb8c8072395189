// What the song announces to the layers above it. The song model sits below
// the sound, the view and the shell, so it only says what changed; the host
// those layers install decides what follows (rebuilding voices, scroll bars,
// redrawing, menus, the title). Each announcement names the song it is about. The default does nothing, which is what a test
// of the model alone wants.
#pragma once

class Song;

class SongHost {
 public:
  virtual ~SongHost() = default;

  // Notes changed by an edit operation: the picture is out of date.
  virtual void NotesChanged(const Song& song) { (void)song; }
  // Beats per measure or steps per beat changed.
  virtual void GridChanged(const Song& song) { (void)song; }
  // The wait (tempo) changed.
  virtual void WaitChanged(const Song& song) { (void)song; }
  // Waveforms, drums or pipi flags may have changed: every voice is rebuilt
  // from the header.
  virtual void VoicesChanged(const Song& song) { (void)song; }
  // A new song was read or every position renumbered: playback and the view
  // start again at step 0.
  virtual void PositionsReset(const Song& song) { (void)song; }
  // Every position was rescaled (resolution change): the view goes back to
  // the start, the wait is new.
  virtual void TimeBaseChanged(const Song& song) { (void)song; }

  // An edit was recorded: the document differs from its file.
  virtual void EditRecorded(const Song& song) { (void)song; }
  // The last recorded edit changed nothing and its step was dropped: the
  // document is as it was before that edit.
  virtual void EditWithdrawn(const Song& song) { (void)song; }
  // `can_undo` or `can_redo` may have changed.
  virtual void UndoStateChanged(const Song& song) { (void)song; }
  // Undo or redo put back a whole earlier state, header and notes.
  virtual void SongRestored(const Song& song) { (void)song; }

  // The song was read from or written to this file.
  virtual void FileLoaded(const Song& song, const char* path) {
    (void)song;
    (void)path;
  }
  virtual void FileSaved(const Song& song, const char* path) {
    (void)song;
    (void)path;
  }
};
