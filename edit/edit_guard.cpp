/*
 * Playback is checked once, in the constructor; the destructor cancels only a step this same guard
 * recorded.
 */
#include "edit/edit_guard.h"

#include "model/undo.h"
#include "sound/transport.h"

bool SongEditsAllowed() { return !TheTransport().playing; }

EditGuard::EditGuard(UndoStep step) : refused_(!SongEditsAllowed()) {
  if (refused_ || step != UndoStep::Record) return;
  RecordEdit();
  recorded_ = true;
}

EditGuard::~EditGuard() {
  if (recorded_ && !changed_) CancelEdit();
}
