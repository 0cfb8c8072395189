// The undo steps of user commands, on the program's song (TheSong()). Their
// effects on menus, title and view go through the song's SongHost.
#pragma once

// Before any change to the song: one undo step, Undo enabled, document modified.
void RecordEdit();
// Withdraws the step of the last RecordEdit when the edit changed nothing.
void CancelEdit();
// The Undo and Redo commands (menu and keyboard).
void UndoCommand();
void RedoCommand();
// After a successful save: the live state is the one on disk, so undoing or
// redoing back to it clears the modified mark.
void RecordSave();
