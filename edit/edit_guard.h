// The one rule every change to the song goes through: nothing changes the song
// while it plays (the sequencer's thread walks its lists then), and an edit is
// one undo step. A song-changing command takes an EditGuard first and does
// nothing when it is refused.
#pragma once

// Whether the song may change now; for places that only ask (the window
// refusing a dragged file) rather than edit.
bool SongEditsAllowed();

enum class UndoStep {
  Record,  // an edit: one undo step
  None,    // the song is replaced or restored (New, Open, a dropped file, Undo)
};

class EditGuard {
 public:
  // While playing the guard is refused and records nothing; otherwise it
  // records the undo step (RecordEdit) when asked to.
  explicit EditGuard(UndoStep step = UndoStep::Record);
  // Withdraws the step (CancelEdit) when the edit said it changed nothing.
  ~EditGuard();
  EditGuard(const EditGuard&) = delete;
  EditGuard& operator=(const EditGuard&) = delete;

  bool Refused() const { return refused_; }
  // The edit turned out to change nothing: its undo step goes again.
  void NothingChanged() { changed_ = false; }

 private:
  bool refused_;
  bool recorded_ = false;
  bool changed_ = true;
};
