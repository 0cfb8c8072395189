// The song's calls into the view, the shell and the player. The song model sits
// below all of them, so it reaches them only through this interface; the default
// implementation does nothing, which is what a headless program wants.
#pragma once

#include <cstdint>

class SongHost {
 public:
  virtual ~SongHost() = default;

  // View (geometry and renderer).
  virtual void SetScrollXMax(int32_t steps) { (void)steps; }
  virtual void SetScrollX(int32_t step) { (void)step; }
  virtual void RebuildGridStrips(int beats_per_measure, int steps_per_beat) {
    (void)beats_per_measure; (void)steps_per_beat;
  }
  virtual void RenderView() {}
  // Repaints the note area (right of the key column) from the off-screen picture.
  virtual void InvalidateNoteArea() {}
  // Gives the keyboard focus back to the main window.
  virtual void FocusMainWindow() {}
  // Track bar's Wait field and the player bar's position texts.
  virtual void ShowWait(int wait) { (void)wait; }
  virtual void ShowPlayPosition(int32_t step) { (void)step; }
  // Player: move every play cursor to a step.
  virtual void SeekPlayPosition(int32_t step) { (void)step; }
  // Shell: document state and menus.
  virtual void AddRecentFile(const char* path) { (void)path; }
  virtual void LoadPviBeside(const char* song_path) { (void)song_path; }
  virtual void SavePviBeside(const char* song_path) { (void)song_path; }
  virtual void SetUndoMenuState(bool can_undo, bool can_redo) { (void)can_undo; (void)can_redo; }
  // Every edit: the document is modified (the shell's UpdateTitle(true)).
  virtual void MarkModified() {}
  // Undo and redo: the document is modified unless the song is back at the
  // state of its file (the shell's UpdateTitle(modified)). A host that only
  // implements MarkModified still gets the mark set.
  virtual void SetModified(bool modified) {
    if (modified) MarkModified();
  }
  virtual void UpdateTitle() {}
};
