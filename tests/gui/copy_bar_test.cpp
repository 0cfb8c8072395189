// The copy toolbar as a user works it: its buttons and the keys that stand
// for them reach the operations, a right click or Esc takes the selection
// away, the hide button hides it and a drag on its body moves it.
#include <utility>

#include <QMouseEvent>

#include "edit/copy_bar_buttons.h"
#include "edit/note_primitives.h"
#include "edit/selection.h"
#include "model/song.h"
#include "program_fixture.h"
#include "shell/command_routing.h"
#include "view/scrolling.h"

namespace {

class CopyBarTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    PlaceNote(TheSong(), 0, 40);
    PlaceNote(TheSong(), 20, 43);
  }
  int Notes() const { return TheSong().CountRecords(0); }
};

TEST_F(CopyBarTest, ButtonsSelectDuplicateAndUndo) {
  ASSERT_TRUE(Copy()->Button(COPY_BAR_ALL_TRACKS[1])->isEnabled());
  Copy()->Button(COPY_BAR_ALL_TRACKS[1])->click();  // all tracks "+2"
  EXPECT_EQ(Copy()->StatusText(), "All tracks from measure 0-2");
  SetScrollX(32);
  Copy()->Button(COPY_BAR_DUPLICATE[0])->click();  // x1
  EXPECT_EQ(Notes(), 4);
  EXPECT_EQ(Copy()->StatusText(),
            "All tracks from measure 0-2 Copied 1 times in 2 measures-4 measures.");
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Notes(), 2);
}

TEST_F(CopyBarTest, KeypadAndEditingKeysPressTheButtons) {
  PressKey(Qt::Key_1, Qt::KeypadModifier);  // "+1" on the current track
  EXPECT_EQ(TheSelection().sel_end(), 15);
  PressKey(Qt::Key_Delete);
  EXPECT_EQ(Notes(), 1);
  EXPECT_EQ(Copy()->StatusText(), "Track 1 from measure 0-1 Deleted.");
  PressKey(Qt::Key_Backspace);  // closes the first measure: the note at 20 moves to 4
  EXPECT_EQ(TheSong().info.tracks[0].first->x, 4);
}

// A selection made in the piano roll writes the status line the buttons go on from.
TEST_F(CopyBarTest, AButtonGoesOnFromTheStatusOfASelectionInTheRoll) {
  PressKey(Qt::Key_A, Qt::ControlModifier);  // Select All
  ASSERT_EQ(Copy()->StatusText(), "Track1's from beginning to end");
  Copy()->Button(COPY_BAR_DELETE)->click();
  EXPECT_EQ(Notes(), 0);
  EXPECT_EQ(Copy()->StatusText(), "Track1's from beginning to end Deleted.");
}

TEST_F(CopyBarTest, ARightClickRemovesTheSelection) {
  Copy()->Button(COPY_BAR_CURRENT_TRACK[0])->click();
  ASSERT_NE(TheSelection().sel_track, NO_SELECTION);
  const QPointF corner(4, 4);
  QMouseEvent press(QEvent::MouseButtonPress, corner, Copy()->mapToGlobal(corner), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(Copy(), &press);
  EXPECT_EQ(TheSelection().sel_track, NO_SELECTION);
  EXPECT_EQ(Copy()->StatusText(), "");
}

TEST_F(CopyBarTest, EscapeAndKeypadPointClearTheStatusAndTheSelection) {
  for (auto [key, modifiers] :
       {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Period, Qt::KeypadModifier}}) {
    Copy()->Button(COPY_BAR_CURRENT_TRACK[3])->click();  // "+4"
    ASSERT_EQ(Copy()->StatusText(), "Track 1 from measure 0-4");
    PressKey(key, modifiers);
    EXPECT_EQ(TheSelection().sel_track, NO_SELECTION) << key;
    EXPECT_EQ(Copy()->StatusText(), "") << key;
  }
}

TEST_F(CopyBarTest, TheHideButtonHidesItUntilF9) {
  ASSERT_TRUE(Copy()->isVisible());
  Copy()->Button(COPY_BAR_HIDE)->click();
  EXPECT_FALSE(Copy()->isVisible());
  EXPECT_EQ(TheToolWindows().copy_bar_shown, 0);
  PressKey(Qt::Key_F9);
  EXPECT_TRUE(Copy()->isVisible());
}

TEST_F(CopyBarTest, DraggingTheBodyMovesIt) {
  const QPoint start = Copy()->ScreenPosition();
  const QPointF grip(3, 3);  // the margin, beside the buttons
  const QPointF at = Copy()->mapToGlobal(grip);
  auto send = [&](QEvent::Type type, QPointF global, Qt::MouseButtons held) {
    QMouseEvent event(type, Copy()->mapFromGlobal(global), global, Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(Copy(), &event);
  };
  send(QEvent::MouseButtonPress, at, Qt::LeftButton);
  send(QEvent::MouseMove, at + QPointF(40, 25), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, at + QPointF(40, 25), Qt::NoButton);
  EXPECT_EQ(Copy()->ScreenPosition(), start + QPoint(40, 25));

  // A click on the body, then the pointer going on without a button: the bar
  // stays where it is.
  const QPointF moved = Copy()->mapToGlobal(grip);
  send(QEvent::MouseButtonPress, moved, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, moved, Qt::NoButton);
  send(QEvent::MouseMove, moved + QPointF(60, 30), Qt::NoButton);
  EXPECT_EQ(Copy()->ScreenPosition(), start + QPoint(40, 25));
}

}  // namespace
