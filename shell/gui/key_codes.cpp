/*
 * Translates Qt key events into the program's own key codes, modifier flags and piano keys.
 * KeyCodeOf tries the sources in a fixed order: the keypad, the key's place, then its character,
 * and the first nonzero answer wins. The piano functions go by place and US character instead, and
 * leave the final choice to PianoCodeOfKey. Throughout, 0 means that no key was found.
 */
#include "shell/gui/key_codes.h"

#include <QGuiApplication>

#include "roll/piano_keys.h"
#include "shell/accelerators.h"
#include "shell/key_places.h"

namespace {

// With Shift held Qt reports the shifted symbol; on the usual layouts these
// are the digit keys 1 .. 9 and 0.
int DigitOfShiftedSymbol(int key) {
  switch (key) {
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    default: return 0;
  }
}

// Keypad keys have codes of their own: 5 on the keypad gives KEY_NUMPAD0 + 5, not '5'. Keys not
// listed here, such as the keypad's arrows, give 0, and KeyCodeOf goes on to look them up by name.
int KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return KEY_NUMPAD0 + (key - Qt::Key_0);
  if (key == Qt::Key_Plus) return KEY_ADD;
  if (key == Qt::Key_Period || key == Qt::Key_Comma) return KEY_DECIMAL;
  return 0;
}

int NamedKey(int key) {
  switch (key) {
    case Qt::Key_Backspace: return KEY_BACKSPACE;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the Shift itself is told by ModifiersOf.
    case Qt::Key_Backtab: return KEY_TAB;
    case Qt::Key_Shift: return KEY_SHIFT;
    case Qt::Key_Escape: return KEY_ESCAPE;
    case Qt::Key_Space: return KEY_SPACE;
    case Qt::Key_PageUp: return KEY_PAGE_UP;
    case Qt::Key_PageDown: return KEY_PAGE_DOWN;
    case Qt::Key_Home: return KEY_HOME;
    case Qt::Key_Left: return KEY_LEFT;
    case Qt::Key_Up: return KEY_UP;
    case Qt::Key_Right: return KEY_RIGHT;
    case Qt::Key_Down: return KEY_DOWN;
    case Qt::Key_Insert: return KEY_INSERT;
    case Qt::Key_Delete: return KEY_DELETE;
    default: break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return KEY_F1 + (key - Qt::Key_F1);
  return 0;
}

int UsCharacterOf(const QKeyEvent& event) {
  const int key = event.key();
  // A keypad key types some of the same characters, such as the period, but must not pass for the
  // key in the main block.
  if (event.modifiers() & Qt::KeypadModifier) return 0;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  switch (key) {
    case Qt::Key_Comma: return ',';
    case Qt::Key_Period: return '.';
    case Qt::Key_Slash: return '/';
    case Qt::Key_Semicolon: return ';';
    case Qt::Key_BracketRight: return ']';
    case Qt::Key_Less: return '<';
    default: return 0;
  }
}

}  // namespace

ScanCodes PlatformScanCodes() {
  // Asked once and kept, so the first call must come after the application object exists, when the
  // platform name is known.
  static const ScanCodes kind = QGuiApplication::platformName() == "xcb" ||
                                        QGuiApplication::platformName().startsWith("wayland")
                                    ? ScanCodes::ArePlaces
                                    : ScanCodes::SayNothing;
  return kind;
}

int KeyCodeOf(const QKeyEvent& event, ScanCodes scan_codes) {
  const int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) {
    if (int code = KeypadKey(key)) return code;
  }
  // AltGr picks a key's third character, which is no place's meaning; nor is
  // it a shifted digit, although "@" or "#" may look like one.
  if (event.modifiers() & Qt::GroupSwitchModifier) return NamedKey(key);
  // A scan code of 0 tells no place, as in an event made by the program, so such an event falls
  // through to its character.
  if (scan_codes == ScanCodes::ArePlaces && event.nativeScanCode() != 0) {
    const unsigned modifiers = ModifiersOf(event);
    if (int code = PlacedKeyCode(event.nativeScanCode(), modifiers)) return code;
    // A letter or digit printed on some other key is not the key of that place.
    if (PlaceDecides(modifiers)) return NamedKey(key);
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  // Shift+1 on a US layout without a usable place arrives as "!": it is no letter, digit or named
  // key, so the last step turns it into '1'.
  if (int code = NamedKey(key)) return code;
  return DigitOfShiftedSymbol(key);
}

unsigned ModifiersOf(const QKeyEvent& event) {
  unsigned flags = 0;
  if (event.modifiers() & Qt::ShiftModifier) flags |= MOD_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) flags |= MOD_CTRL;
  if (event.modifiers() & Qt::AltModifier) flags |= MOD_ALT;
  return flags;
}

int PianoCodeOf(const QKeyEvent& event, ScanCodes scan_codes) {
  // Passing 0 where scan codes say nothing about places leaves only the character to go by.
  const quint32 scan_code = scan_codes == ScanCodes::ArePlaces ? event.nativeScanCode() : 0;
  return PianoCodeOfKey(scan_code, UsCharacterOf(event));
}

bool IsPianoPress(const QKeyEvent& event, ScanCodes scan_codes) {
  // Shift is left out on purpose, so a shifted piano key still counts as a piano press.
  constexpr Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return !(event.modifiers() & chords) && PianoCodeOf(event, scan_codes) != 0;
}
