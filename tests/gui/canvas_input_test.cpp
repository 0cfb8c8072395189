// The piano roll's wiring: mouse, key and focus events on the real canvas
// reach the pointer and keyboard handlers and do what a user sees.
#include <vector>

#include <QCursor>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTest>

#include "base/preferences.h"
#include "model/song.h"
#include "program_fixture.h"
#include "roll/keyboard_piano.h"
#include "roll/pointer_editing.h"
#include "roll/roll_state.h"
#include "shell/preference_setters.h"
#include "sound/sound_device.h"
#include "sound/transport.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/view_state.h"

namespace {

// The defaulted comparison lets a test match a whole track at once. The braces are filled in the
// order x, length, key, so {3, 1, key_} is a one-step note at step 3.
struct Placed {
  int32_t x;
  int length;
  int key;
  bool operator==(const Placed&) const = default;
};

// Walks the track's linked list from its first note, so the result keeps the list's order and is
// empty when the track has no notes.
std::vector<Placed> Notes(int track) {
  std::vector<Placed> notes;
  for (const Note* r = TheSong().info.tracks[track].first; r != nullptr; r = r->next)
    notes.push_back({r->x, r->length, r->key});
  return notes;
}

// The buffer is picked by the current track, the key's octave and the alternate, not by the key
// alone. Keys 33 and 35 both give 33 / 12 = 35 / 12 = 2, so only the alternate tells their voices
// apart. The playing flag counts only when GetState() succeeded.
bool PreviewSounds(int key, int alternate) {
  SoundBufferState state;
  const SoundBuffer buffer = MelodyBuffer(TheSong().current_track, key / 12, alternate);
  return SoundMixer()->GetState(buffer, &state) && state.playing;
}

// Sends hand-made events straight to the canvas. Cells are named by step and key, so the tests
// hold whatever the scroll position or zoom.
class CanvasInputTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The roll's state outlives a test. Without the reset, a voice toggle left by an earlier test
    // would change which alternate the next key sounds on.
    TheRoll().Reset();
    Start();
    // PreviewSounds() uses the mixer unchecked; a failed assertion here keeps the test body from
    // running.
    ASSERT_NE(SoundMixer(), nullptr);
    key_ = KeyAtY(100);
  }
  void TearDown() override {
    // A test may end with a key still down, as the focus test does with C, so the keys are let go
    // while the program is still up.
    ReleaseHeldKeys();
    ProgramTest::TearDown();
  }

  // Aims at the middle of the cell, half a note width and half a row in, so the point never falls
  // on a border between two cells.
  static QPoint At(int32_t step, int32_t key) {
    return QPoint(XOfStep(step) + TheView().NoteWidth / 2, YOfKey(key) + KEY_ROW_HEIGHT / 2);
  }
  // As in Qt, button is the one that caused the event and held is the state after it: a press has
  // its own button in held, a release no longer has it, and a move passes NoButton.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, Main()->Canvas()->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(Main()->Canvas(), &event);
  }
  // sendEvent() returns after the canvas has handled the event, so a test can check the result on
  // its next line. The keyboard focus plays no part in the delivery.
  void Key(QEvent::Type type, int qt_key, bool repeat = false,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, qt_key, modifiers, QString(), repeat);
    QApplication::sendEvent(Main()->Canvas(), &event);
  }

  // The key whose row lies at y = 100 once the program has started, so the notes land on a row in
  // view.
  int32_t key_ = 0;
};

TEST_F(CanvasInputTest, AClickPlacesANoteWhereItLands) {
  QTest::mouseClick(Main()->Canvas(), Qt::LeftButton, Qt::NoModifier, At(3, key_));
  EXPECT_EQ(Notes(0), (std::vector<Placed>{{3, 1, key_}}));
  EXPECT_TRUE(Main()->windowTitle().startsWith("Untitled*"));
}

// Pressed at step 2 and released at step 5, the note covers 2, 3, 4 and 5, hence length 4. The
// three moves on the way must not add undo steps of their own.
TEST_F(CanvasInputTest, ADragWithDragModeStretchesTheNoteAndIsOneUndoStep) {
  SetPreference(DragMode, 1);
  const int32_t steps_before = TheSong().undo_index;
  Mouse(QEvent::MouseButtonPress, At(2, key_), Qt::LeftButton, Qt::LeftButton);
  for (int32_t step : {3, 4, 5})
    Mouse(QEvent::MouseMove, At(step, key_), Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, At(5, key_), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Notes(0), (std::vector<Placed>{{2, 4, key_}}));
  EXPECT_EQ(TheSong().undo_index, steps_before + 1);
}

// Both clicks hit the same cell, so the right click finds the note the left one has just placed.
TEST_F(CanvasInputTest, ARightClickRemovesTheNote) {
  QTest::mouseClick(Main()->Canvas(), Qt::LeftButton, Qt::NoModifier, At(6, key_));
  QTest::mouseClick(Main()->Canvas(), Qt::RightButton, Qt::NoModifier, At(6, key_));
  EXPECT_TRUE(Notes(0).empty());
}

TEST_F(CanvasInputTest, ZSoundsKey33OnAPreviewVoiceUntilItsRelease) {
  const ViewState& view = TheView();
  Key(QEvent::KeyPress, Qt::Key_Z);
  EXPECT_TRUE(PreviewSounds(33, 0));
  EXPECT_EQ(view.pressed_keys[33], 1);
  // Auto-repeat neither restarts the key nor ends it.
  Key(QEvent::KeyRelease, Qt::Key_Z, true);
  Key(QEvent::KeyPress, Qt::Key_Z, true);
  EXPECT_TRUE(PreviewSounds(33, 0));
  // The one real press moved the toggle from 0 to 1. Had the repeat started the key again, the
  // toggle would have moved once more.
  EXPECT_EQ(TheRoll().piano.voice_toggle, 1);
  Key(QEvent::KeyRelease, Qt::Key_Z);
  EXPECT_FALSE(PreviewSounds(33, 0));
  EXPECT_EQ(view.pressed_keys[33], 0);
  EXPECT_EQ(TheSong().current_track, 0);  // no track key took it
}

TEST_F(CanvasInputTest, TabIsTheOctaveKeyNotAFocusMove) {
  const ViewState& view = TheView();
  // Taken as a focus move, Tab would never reach the canvas's key handler.
  Key(QEvent::KeyPress, Qt::Key_Tab);
  EXPECT_EQ(TheRoll().piano.octave_up, 1);
  Key(QEvent::KeyPress, Qt::Key_C);
  EXPECT_TRUE(PreviewSounds(48, 0));
  EXPECT_EQ(view.pressed_keys[48], 1);
  // C alone is key 36, and Tab raises it by 12 to 48. Letting go of Tab must end the raised note
  // although C is still down.
  Key(QEvent::KeyRelease, Qt::Key_Tab);
  EXPECT_FALSE(PreviewSounds(48, 0));
  EXPECT_EQ(view.pressed_keys[48], 0);
}

TEST_F(CanvasInputTest, LosingTheFocusReleasesEveryHeldKey) {
  const ViewState& view = TheView();
  Key(QEvent::KeyPress, Qt::Key_Z);
  Key(QEvent::KeyPress, Qt::Key_X);
  ASSERT_TRUE(PreviewSounds(33, 0));
  // The second key held takes the other alternate; on the same one it would cut off Z, which
  // shares its octave.
  ASSERT_TRUE(PreviewSounds(35, 1));
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(Main()->Canvas(), &out);
  EXPECT_FALSE(PreviewSounds(33, 0));
  EXPECT_FALSE(PreviewSounds(35, 1));
  EXPECT_EQ(view.pressed_keys[33] + view.pressed_keys[35], 0);
  // Their releases, arriving later, stop nothing else.
  Key(QEvent::KeyPress, Qt::Key_C);
  // Z was already released by the focus loss, so its late release must leave C, pressed since
  // then, sounding.
  Key(QEvent::KeyRelease, Qt::Key_Z);
  EXPECT_TRUE(PreviewSounds(36, 0));
}

TEST_F(CanvasInputTest, PAndOPressWhereThePointerIs) {
  // These keys carry no position of their own, so the real cursor is moved, in the screen
  // coordinates QCursor expects.
  QCursor::setPos(Main()->Canvas()->mapToGlobal(At(8, key_)));
  PressKey(Qt::Key_P);
  EXPECT_EQ(Notes(0), (std::vector<Placed>{{8, 1, key_}}));
  PressKey(Qt::Key_O);
  EXPECT_TRUE(Notes(0).empty());
}

// As the playable keyboard ignores the modifiers, so do its neighbours; an
// auto-repeated press toggles again.
TEST_F(CanvasInputTest, F5AndKeypadZeroPlayAndStopWithAnyModifierAndOnAutoRepeat) {
  struct Case {
    const char* what;
    int qt_key;
    Qt::KeyboardModifiers modifiers;
    bool repeat;
  };
  const Case cases[] = {
      {"F5", Qt::Key_F5, Qt::NoModifier, false},
      {"Shift+F5", Qt::Key_F5, Qt::ShiftModifier, false},
      {"Ctrl+Alt+F5", Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier, false},
      {"keypad 0", Qt::Key_0, Qt::KeypadModifier, false},
      {"an auto-repeated F5", Qt::Key_F5, Qt::NoModifier, true},
  };
  // Two presses a case, one to play and one to stop, so each case starts from a stopped song.
  for (const Case& c : cases) {
    Key(QEvent::KeyPress, c.qt_key, c.repeat, c.modifiers);
    EXPECT_TRUE(TheTransport().playing) << c.what;
    Key(QEvent::KeyPress, c.qt_key, c.repeat, c.modifiers);
    EXPECT_FALSE(TheTransport().playing) << c.what;
  }
}

TEST_F(CanvasInputTest, TheScrollKeysMoveTheViewWithAnyModifierAlsoWhilePlaying) {
  struct Case {
    const char* what;
    int qt_key;
    Qt::KeyboardModifiers modifiers;
    // Signed offsets from the start set in the loop: Shift+Left takes scroll_x from 8 to 7,
    // Ctrl+Shift+Up takes scroll_y from 20 to 19.
    int32_t steps, rows;
  };
  const Case cases[] = {
      {"PageDown: an octave down", Qt::Key_PageDown, Qt::NoModifier, 0, KEY_ROW_HEIGHT},
      {"Ctrl+PageUp: an octave up", Qt::Key_PageUp, Qt::ControlModifier, 0, -KEY_ROW_HEIGHT},
      {"Shift+Left: a step left", Qt::Key_Left, Qt::ShiftModifier, -1, 0},
      {"Right: a step right", Qt::Key_Right, Qt::NoModifier, 1, 0},
      {"Ctrl+Shift+Up: a row up", Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, 0, -1},
      {"Down: a row down", Qt::Key_Down, Qt::NoModifier, 0, 1},
  };
  Key(QEvent::KeyPress, Qt::Key_F5);
  ASSERT_TRUE(TheTransport().playing);
  for (const Case& c : cases) {
    // Set again for each case, so neither the last key nor the playing song shifts the start, and
    // with room to move in both directions.
    SetScrollX(8);
    TheView().view_scroll.scroll_y = 20;
    Key(QEvent::KeyPress, c.qt_key, false, c.modifiers);
    EXPECT_EQ(TheView().view_scroll.scroll_x, 8 + c.steps) << c.what;
    EXPECT_EQ(TheView().view_scroll.scroll_y, 20 + c.rows) << c.what;
  }
  Key(QEvent::KeyPress, Qt::Key_F5);
  EXPECT_FALSE(TheTransport().playing);
}

TEST_F(CanvasInputTest, TheBackButtonSelectsTheNextTrack) {
  // Only releases are sent, without a press before them, so it is the release that changes the
  // track.
  Mouse(QEvent::MouseButtonRelease, At(1, key_), Qt::BackButton, Qt::NoButton);
  EXPECT_EQ(TheSong().current_track, 1);
  Mouse(QEvent::MouseButtonRelease, At(1, key_), Qt::ForwardButton, Qt::NoButton);
  EXPECT_EQ(TheSong().current_track, 0);
}

}  // namespace
