/*
 * Ties an undo step to a scope: the constructor records it, and the destructor withdraws it if
 * nothing changed.
 */
#include "edit/edit_guard.h"

#include "edit/playing.h"
#include "model/undo.h"

bool SongEditsAllowed() { return !playing; }

EditGuard::EditGuard(UndoStep step) : refused_(!SongEditsAllowed()) {
  if (refused_ || step != UndoStep::Record) return;
  RecordEdit();
  recorded_ = true;
}

EditGuard::~EditGuard() {
  if (recorded_ && !changed_) CancelEdit();
}
