// Qt key events in the numbering of the shortcut table.
#pragma once

#include <QKeyEvent>

// The key code of an event (0 for a key the program does not use).
int KeyCodeOf(const QKeyEvent& event);
// The Shift, Ctrl and Alt state of an event as MOD_* flags.
unsigned ModifiersOf(const QKeyEvent& event);
// The US key code of the piano key where the event's key sits (PianoCodeOfKey),
// 0 for a key that is no piano key. X11 and Wayland number keys by position;
// elsewhere, and for events made without a scan code, the key's character
// decides.
int PianoCodeOf(const QKeyEvent& event);
// A press the playable keyboard takes before the shortcuts: a piano key with
// no Ctrl, Alt or Meta (Shift is its octave key).
bool IsPianoPress(const QKeyEvent& event);
