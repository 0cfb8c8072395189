// Qt key events in the numbering of the shortcut table.
#pragma once

#include <QKeyEvent>

// The key code of an event (0 for a key the program does not use).
int KeyCodeOf(const QKeyEvent& event);
// The Shift, Ctrl and Alt state of an event as MOD_* flags.
unsigned ModifiersOf(const QKeyEvent& event);
