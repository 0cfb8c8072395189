// Key events as the window system delivers them on US, French and German
// layouts: the track keys, their mutes, P and O and the octave keys count by
// where they sit; chords with Ctrl or Alt keep their letters' meaning; the
// piano keeps its shape.
#include "shell/gui/key_codes.h"

#include <string>

#include <QKeyEvent>
#include <gtest/gtest.h>

#include "roll/piano_keys.h"
#include "shell/accelerators.h"
#include "shell/command_ids.h"

namespace {

// What one layout prints on the track keys' places, read as Latin-1: the
// digit row's first eight keys alone and with Shift, and the top letter row's
// first eight.
struct Layout {
  const char* name;
  const char* digits;
  const char* shifted_digits;
  const char* letters;
};

const Layout LAYOUTS[] = {
    {"US", "12345678", "!@#$%^&*", "QWERTYUI"},
    {"French", "&\xe9\"'(-\xe8_", "12345678", "AZERTYUI"},
    {"German", "12345678", "!\"\xa7$%&/(", "QWERTZUI"},
};

// X11 / Wayland scan codes of the first digit key and of the top row's first letter.
constexpr uint32_t DIGIT_ROW = 10;
constexpr uint32_t TOP_ROW = 24;

// A press as Qt makes it from the window system's: the key is the printed
// character in upper case, the text the character itself.
QKeyEvent Press(char printed, uint32_t scan_code,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QChar character(static_cast<uchar>(printed));
  return QKeyEvent(QEvent::KeyPress, character.toUpper().unicode(), modifiers, scan_code, 0, 0,
                   QString(character));
}

int CommandOf(const QKeyEvent& event, ScanCodes scan_codes) {
  return TranslateAccelerator(KeyCodeOf(event, scan_codes), ModifiersOf(event));
}

// The track whose key sits at place i of the track keys: 1 .. 8, then Q .. I.
struct TrackPlace {
  int track;
  uint32_t scan_code;
  char plain;
  char shifted;
};

TrackPlace PlaceOf(const Layout& layout, int track) {
  if (track < 8)
    return {track, DIGIT_ROW + track, layout.digits[track], layout.shifted_digits[track]};
  const char letter = layout.letters[track - 8];
  return {track, TOP_ROW + (track - 8), letter, letter};
}

TEST(TrackKeys, EveryLayoutSelectsAndMutesEachTrackByWhereItsKeySits) {
  for (const Layout& layout : LAYOUTS) {
    for (int track = 0; track < 16; ++track) {
      const TrackPlace place = PlaceOf(layout, track);
      const QKeyEvent plain = Press(place.plain, place.scan_code);
      const QKeyEvent shifted = Press(place.shifted, place.scan_code, Qt::ShiftModifier);
      EXPECT_EQ(CommandOf(plain, ScanCodes::ArePlaces), SelectTrackKey(track))
          << layout.name << " track " << track;
      EXPECT_EQ(CommandOf(shifted, ScanCodes::ArePlaces), MuteTrackKey(track))
          << layout.name << " track " << track;
      EXPECT_FALSE(IsPianoPress(plain, ScanCodes::ArePlaces)) << layout.name << " track " << track;
      EXPECT_FALSE(IsPianoPress(shifted, ScanCodes::ArePlaces))
          << layout.name << " track " << track;
    }
  }
}

TEST(TrackKeys, WithoutScanCodesAUsKeysCharacterDecidesAsBefore) {
  const Layout& us = LAYOUTS[0];
  for (int track = 0; track < 16; ++track) {
    const TrackPlace place = PlaceOf(us, track);
    for (ScanCodes scan_codes : {ScanCodes::SayNothing, ScanCodes::ArePlaces}) {
      // An event the platform made without a scan code says nothing either.
      const uint32_t scan_code = scan_codes == ScanCodes::SayNothing ? place.scan_code : 0;
      EXPECT_EQ(CommandOf(Press(place.plain, scan_code), scan_codes), SelectTrackKey(track))
          << track;
      EXPECT_EQ(CommandOf(Press(place.shifted, scan_code, Qt::ShiftModifier), scan_codes),
                MuteTrackKey(track))
          << track;
    }
  }
}

// One key press and the US key code it must give where scan codes are places.
struct KeyCase {
  const char* why;
  int qt_key;
  uint32_t scan_code;
  Qt::KeyboardModifiers modifiers;
  int code;
};

const KeyCase KEY_CASES[] = {
    {"French Ctrl with the key of 1 is Ctrl+1, not Ctrl+7", Qt::Key_Ampersand, 10,
     Qt::ControlModifier, '1'},
    {"French Ctrl+Alt with the key of 0 is Ctrl+Alt+0", Qt::Key_Agrave, 19,
     Qt::ControlModifier | Qt::AltModifier, '0'},
    {"German Ctrl+Z undoes where the Z is printed", Qt::Key_Z, 29, Qt::ControlModifier, 'Z'},
    {"German Ctrl+Y redoes where the Y is printed", Qt::Key_Y, 52, Qt::ControlModifier, 'Y'},
    {"French Ctrl+A selects all where the A is printed", Qt::Key_A, 24, Qt::ControlModifier, 'A'},
    {"French Ctrl+Shift+R keeps its letter", Qt::Key_R, 27, Qt::ControlModifier | Qt::ShiftModifier,
     'R'},
    {"French P presses where the pointer is", Qt::Key_P, 33, Qt::NoModifier, 'P'},
    {"Dvorak's P sits where US R does and selects track R", Qt::Key_P, 27, Qt::NoModifier, 'R'},
    {"Dvorak's R sits where US O does and right-presses", Qt::Key_R, 32, Qt::NoModifier, 'O'},
    {"Tab raises the piano", Qt::Key_Tab, 23, Qt::NoModifier, KEY_TAB},
    {"the left Shift lowers it", Qt::Key_Shift, 50, Qt::ShiftModifier, KEY_SHIFT},
    {"the right Shift too", Qt::Key_Shift, 62, Qt::ShiftModifier, KEY_SHIFT},
    {"the keypad's 1 stays the copy toolbar's", Qt::Key_1, 87, Qt::KeypadModifier, KEY_NUMPAD0 + 1},
    {"a digit printed on no digit's place is none", Qt::Key_1, 20, Qt::NoModifier, 0},
    {"French AltGr with the key of 2 types a tilde, no track key", Qt::Key_AsciiTilde, 11,
     Qt::GroupSwitchModifier, 0},
    {"German AltGr+Q types an at sign, not track 2's key", Qt::Key_At, 24, Qt::GroupSwitchModifier,
     0},
    {"French AltGr with the key of 3 types a number sign, not track 3's key", Qt::Key_NumberSign,
     12, Qt::GroupSwitchModifier, 0},
    {"French AltGr with the key of 9 types a caret, not track 6's key", Qt::Key_AsciiCircum, 18,
     Qt::GroupSwitchModifier, 0},
    {"AltGr leaves the arrow keys theirs", Qt::Key_Left, 113, Qt::GroupSwitchModifier, KEY_LEFT},
};

TEST(TrackKeys, ChordsKeepTheirLettersAndOtherKeysTheirPlaces) {
  for (const KeyCase& c : KEY_CASES) {
    const QKeyEvent event(QEvent::KeyPress, c.qt_key, c.modifiers, c.scan_code, 0, 0);
    EXPECT_EQ(KeyCodeOf(event, ScanCodes::ArePlaces), c.code) << c.why;
  }
}

// The piano's places next to the track keys: what French and German print on
// them and whether the piano takes them.
struct PianoCase {
  const char* why;
  char printed;
  uint32_t scan_code;
  int piano_code;  // 0: no piano key
  int key_code;    // what the shortcut table then sees
};

const PianoCase PIANO_CASES[] = {
    {"French W plays the piano's lowest key", 'W', 52, 'Z', 0},
    {"French Z is the track key W", 'Z', 25, 0, 'W'},
    {"German Y plays the piano's lowest key", 'Y', 52, 'Z', 0},
    {"German Z is the track key Y", 'Z', 29, 0, 'Y'},
    {"French Q sits where the US A does and selects no track", 'Q', 38, 0, 'A'},
};

TEST(TrackKeys, ThePianoAndTheTrackKeysLieApartOnEveryLayout) {
  for (const PianoCase& c : PIANO_CASES) {
    const QKeyEvent event = Press(c.printed, c.scan_code);
    EXPECT_EQ(PianoCodeOf(event, ScanCodes::ArePlaces), c.piano_code) << c.why;
    EXPECT_EQ(IsPianoPress(event, ScanCodes::ArePlaces), c.piano_code != 0) << c.why;
    if (c.piano_code == 0) {
      EXPECT_EQ(KeyCodeOf(event, ScanCodes::ArePlaces), c.key_code) << c.why;
    }
  }
}

}  // namespace
