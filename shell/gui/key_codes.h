// Qt key events in the numbering of the shortcut table.
#pragma once

#include <QKeyEvent>

// Whether an event's scan code says where its key sits. X11 and Wayland
// number keys by place (the kernel's key code + 8); elsewhere, and for events
// made without a scan code, the key's character decides.
enum class ScanCodes { SayNothing, ArePlaces };
ScanCodes PlatformScanCodes();

// The key code of an event (0 for a key the program does not use): the US
// code of the key's place where its place decides (PlacedKeyCode), else of
// its character.
int KeyCodeOf(const QKeyEvent& event, ScanCodes scan_codes = PlatformScanCodes());
// The Shift, Ctrl and Alt state of an event as MOD_* flags.
unsigned ModifiersOf(const QKeyEvent& event);
// The US key code of the piano key where the event's key sits (PianoCodeOfKey),
// 0 for a key that is no piano key.
int PianoCodeOf(const QKeyEvent& event, ScanCodes scan_codes = PlatformScanCodes());
// A press the playable keyboard takes before the shortcuts: a piano key with
// no Ctrl, Alt or Meta (Shift is its octave key).
bool IsPianoPress(const QKeyEvent& event, ScanCodes scan_codes = PlatformScanCodes());
