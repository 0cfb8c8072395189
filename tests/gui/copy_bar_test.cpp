// The copy toolbar as a user works it: its buttons and the keys that stand
// for them reach the operations, and a right click takes the selection away.
#include <QMouseEvent>

#include "edit/selection.h"
#include "model/song.h"
#include "program_fixture.h"
#include "view/scrolling.h"

namespace {

class CopyBarTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    TheSong().PlaceNote(0, 40);
    TheSong().PlaceNote(20, 43);
  }
  int Notes() const { return TheSong().CountRecords(0); }
};

TEST_F(CopyBarTest, ButtonsSelectDuplicateAndUndo) {
  ASSERT_TRUE(Copy()->Button(1062)->isEnabled());
  Copy()->Button(1062)->click();  // all tracks "+2"
  EXPECT_EQ(Copy()->StatusText(), "All tracks from measure 0-2");
  SetScrollX(32);
  Copy()->Button(1067)->click();  // x1
  EXPECT_EQ(Notes(), 4);
  EXPECT_EQ(Copy()->StatusText(), "All tracks from measure 0-2 Copied 1 times in 2 measures-4 measures.");
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Notes(), 2);
}

TEST_F(CopyBarTest, KeypadAndEditingKeysPressTheButtons) {
  PressKey(Qt::Key_1, Qt::KeypadModifier);  // "+1" on the current track
  EXPECT_EQ(sel_end, 15);
  PressKey(Qt::Key_Delete);
  EXPECT_EQ(Notes(), 1);
  EXPECT_EQ(Copy()->StatusText(), "Track 1 from measure 0-1 Deleted.");
  PressKey(Qt::Key_Backspace);  // closes the first measure: the note at 20 moves to 4
  EXPECT_EQ(TheSong().info.tracks[0].first->x, 4);
}

TEST_F(CopyBarTest, ARightClickRemovesTheSelection) {
  Copy()->Button(1053)->click();
  ASSERT_NE(sel_track, NO_SELECTION);
  const QPointF corner(4, 4);
  QMouseEvent press(QEvent::MouseButtonPress, corner, Copy()->mapToGlobal(corner), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(Copy(), &press);
  EXPECT_EQ(sel_track, NO_SELECTION);
  EXPECT_EQ(Copy()->StatusText(), "");
}

}  // namespace
