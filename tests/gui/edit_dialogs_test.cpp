// The edit dialogs and the default pan/volume dialog as a user meets them:
// opened by their shortcuts, typed into, answered by message boxes, and undone.
#include <functional>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/gui/dialog_control_ids.h"
#include "edit/note_primitives.h"
#include "model/song.h"
#include "program_fixture.h"

namespace {

// Opens each edit dialog by its shortcut, types into its fields, presses its buttons and checks
// the messages, the notes and the undo count. WithDialog ties this together: it queues the work on
// a zero-delay timer, then sends the key, so the work runs inside the dialog's event loop before
// the key press returns. Field, Type and Press find controls by their id, written in decimal as
// the object name. A test that causes message boxes must create its AnswerEveryBox first, so that
// they are answered without a user.
class EditDialogWindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    for (int32_t x : {0, 4, 8}) PlaceNote(TheSong(), x, 40);
  }

  // Presses the shortcut, then works the dialog it opens while it is open.
  void WithDialog(int key, Qt::KeyboardModifiers modifiers, std::function<void(QDialog*)> work) {
    bool ran = false;
    // Capturing by reference works because the dialog runs within PressKey below, while `ran` and
    // `work` are still alive.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Leaves only this lambda on failure. `ran` then stays false and the check after the key
      // press reports it too.
      ASSERT_NE(dialog, nullptr);
      work(dialog);
      ran = true;
      // A dialog left open would keep PressKey from returning.
      if (dialog->isVisible()) dialog->reject();
    });
    PressKey(key, modifiers);
    EXPECT_TRUE(ran);
  }
  static QLineEdit* Field(QDialog* dialog, int id) {
    return dialog->findChild<QLineEdit*>(QString::number(id));
  }
  static void Type(QDialog* dialog, int id, const char* text) {
    QLineEdit* field = Field(dialog, id);
    // The old text is selected first so that typing replaces it. Single key presses let the field
    // turn characters away, as it does the x of "x2", which setting the text directly would not
    // show.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  static void Press(QDialog* dialog, int id) {
    // The id must belong to a button of this dialog, since the result is used without a check.
    dialog->findChild<QAbstractButton*>(QString::number(id))->click();
  }
  static std::vector<int32_t> Steps(int track) {
    std::vector<int32_t> steps;
    for (const Note* r = TheSong().info.tracks[track].first; r; r = r->next) steps.push_back(r->x);
    return steps;
  }
};

TEST_F(EditDialogWindowTest, EachShortcutOpensItsDialogWithThePlayerBarOff) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* caption;
    // Id of the field that has the focus when the dialog opens.
    int first_field;
  };
  const Case cases[] = {
      {Qt::Key_F2, Qt::ControlModifier, "Copy", ID_COPY_SOURCE_TRACK},
      {Qt::Key_F3, Qt::ControlModifier, "Bulk Copy", ID_COPY_START_MEASURE},
      {Qt::Key_Delete, Qt::ControlModifier, "Delete", ID_DELETE_TRACK},
      {Qt::Key_F4, Qt::ControlModifier, "Edit Pan", ID_SHIFT_TRACK},
      {Qt::Key_F4, Qt::ShiftModifier, "Transpose", ID_SHIFT_TRACK},
      {Qt::Key_F4, Qt::NoModifier, "Edit Volume", ID_SHIFT_TRACK},
      {Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier, "Swap Tracks", ID_SWAP_FIRST_TRACK},
  };
  for (const Case& c : cases) {
    WithDialog(c.key, c.modifiers, [&](QDialog* dialog) {
      // Three of the F4 dialogs start in the same field id, so the title is what tells them apart.
      EXPECT_EQ(dialog->windowTitle(), c.caption);
      EXPECT_FALSE(Player()->isEnabled()) << c.caption;
      // The track bar stays usable here, unlike under the Default Pan/Volume dialog, which turns
      // off all three bars.
      EXPECT_TRUE(Tracks()->isEnabled()) << c.caption;
      // The offscreen platform activates no window, so ask the dialog whom it focuses.
      auto* first = qobject_cast<QLineEdit*>(dialog->focusWidget());
      ASSERT_NE(first, nullptr) << c.caption;
      EXPECT_EQ(first->objectName().toInt(), c.first_field) << c.caption;
      EXPECT_FALSE(first->text().isEmpty()) << c.caption;
      // The whole text is selected on opening, so the first digit typed replaces the proposed
      // value.
      EXPECT_EQ(first->selectedText(), first->text()) << c.caption;
      EXPECT_EQ(first->maxLength(), 3) << c.caption;
      QTest::keyClick(dialog, Qt::Key_Escape);  // Cancel
      EXPECT_FALSE(dialog->isVisible()) << c.caption;
    });
    EXPECT_TRUE(Player()->isEnabled()) << c.caption;
  }
  // Seven dialogs opened and cancelled leave no undo step and move no note.
  EXPECT_EQ(TheSong().undo_index, 0);
  EXPECT_EQ(Steps(0), (std::vector<int32_t>{0, 4, 8}));
}

TEST_F(EditDialogWindowTest, CopyByEnterCopiesSaysSoStaysOpenAndUndoes) {
  AnswerEveryBox boxes(MSG_RESULT_OK);
  WithDialog(Qt::Key_F2, Qt::ControlModifier, [&](QDialog* dialog) {
    EXPECT_EQ(Field(dialog, ID_COPY_SOURCE_TRACK)->text(), "1");
    Type(dialog, ID_COPY_END_MEASURE, "1");  // ~ measure 1: steps 0..15
    Type(dialog, ID_COPY_DEST_TRACK, "2");
    Type(dialog, ID_COPY_DEST_MEASURE, "x2");  // digits only
    EXPECT_EQ(Field(dialog, ID_COPY_DEST_MEASURE)->text(), "2");
    Type(dialog, ID_COPY_TIMES, "1234");
    EXPECT_EQ(Field(dialog, ID_COPY_TIMES)->text(), "123");  // three characters, as read
    Type(dialog, ID_COPY_TIMES, "2");
    QTest::keyClick(Field(dialog, ID_COPY_TIMES), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Copied"});
    // Measure 2 starts at step 2 * 16 = 32, so the notes at 0, 4 and 8 land on 32, 36 and 40; the
    // second of the two copies follows one measure later, at 48, 52 and 56.
    EXPECT_EQ(Steps(1), (std::vector<int32_t>{32, 36, 40, 48, 52, 56}));
    EXPECT_EQ(TheSong().undo_index, 1);
    Type(dialog, ID_COPY_DEST_MEASURE, "9");
    Type(dialog, ID_COPY_DEST_STEP, "16");
    QTest::keyClick(Field(dialog, ID_COPY_DEST_STEP), Qt::Key_Return);
    // A measure has steps 0 to 15, so 16 is refused, and the undo count stays at the one
    // successful copy.
    EXPECT_EQ(boxes.texts.back(), "Invalid To Beat");
    EXPECT_EQ(TheSong().undo_index, 1);
  });
  EXPECT_EQ(Main()->windowTitle(), "Untitled* - Kantiva 3");
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  // Both repeats went in as one step, so one undo empties the track.
  EXPECT_TRUE(Steps(1).empty());
}

TEST_F(EditDialogWindowTest, TabGoesThroughTheCopyFieldsInReadingOrder) {
  WithDialog(Qt::Key_F2, Qt::ControlModifier, [&](QDialog* dialog) {
    std::vector<int> order;
    QWidget* w = Field(dialog, ID_COPY_SOURCE_TRACK);
    // The loop's own step moves off the field just recorded; without it the inner loop would stop
    // on the same field again.
    for (int i = 0; i < 9; ++i, w = w->nextInFocusChain()) {
      while (!qobject_cast<QLineEdit*>(w)) w = w->nextInFocusChain();
      order.push_back(w->objectName().toInt());
    }
    EXPECT_EQ(order,
              (std::vector<int>{ID_COPY_SOURCE_TRACK, ID_COPY_START_MEASURE, ID_COPY_START_STEP,
                                ID_COPY_END_MEASURE, ID_COPY_END_STEP, ID_COPY_DEST_TRACK,
                                ID_COPY_DEST_MEASURE, ID_COPY_DEST_STEP, ID_COPY_TIMES}));
  });
}

TEST_F(EditDialogWindowTest, DeleteSaysInvalidRangeThenClearsTheMeasures) {
  AnswerEveryBox boxes(MSG_RESULT_OK);
  // Chosen around the edges of measure 1, which covers steps 16 to 31: one note inside, one on its
  // last step, one beyond it.
  for (int32_t x : {20, 31, 40}) PlaceNote(TheSong(), x, 40);
  WithDialog(Qt::Key_Delete, Qt::ControlModifier, [&](QDialog* dialog) {
    Type(dialog, ID_DELETE_FROM, "1");
    // The end measure is not included, so 1 to 1 is an empty range and is refused.
    Type(dialog, ID_DELETE_TO, "1");
    Press(dialog, ID_OK);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Invalid range"});
    EXPECT_EQ(TheSong().undo_index, 0);
    Type(dialog, ID_DELETE_TO, "2");
    Press(dialog, ID_OK);
    EXPECT_EQ(boxes.texts.back(), "Cleared");
  });
  // From 1 to 2 clears steps 16 to 31: the notes at 20 and 31 go, the one at 40 stays.
  EXPECT_EQ(Steps(0), (std::vector<int32_t>{0, 4, 8, 40}));
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Steps(0), (std::vector<int32_t>{0, 4, 8, 20, 31, 40}));
}

TEST_F(EditDialogWindowTest, TransposeDownByTheDirectionButtons) {
  AnswerEveryBox boxes(MSG_RESULT_OK);
  WithDialog(Qt::Key_F4, Qt::ShiftModifier, [&](QDialog* dialog) {
    Type(dialog, ID_SHIFT_FROM, "0");
    Type(dialog, ID_SHIFT_TO, "1");
    Type(dialog, ID_SHIFT_VALUE, "12");
    Press(dialog, ID_SHIFT_DOWN);
    Press(dialog, ID_OK);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Changed the key for the specified range."});
  });
  // Twelve semitones down from key 40.
  EXPECT_EQ(TheSong().info.tracks[0].first->key, 28);
}

TEST_F(EditDialogWindowTest, BulkCopyCurrentLeavesOnlyTheCurrentTracksBox) {
  PressKey(Qt::Key_W);  // drum track W
  ASSERT_EQ(TheSong().current_track, 9);
  WithDialog(Qt::Key_F3, Qt::ControlModifier, [&](QDialog* dialog) {
    const QList<QCheckBox*> boxes = dialog->findChildren<QCheckBox*>();
    // One box for each of the sixteen tracks, ticked when the dialog opens.
    ASSERT_EQ(boxes.size(), 16);
    for (QCheckBox* box : boxes) EXPECT_TRUE(box->isChecked());
    Press(dialog, ID_BULK_COPY_CURRENT);
    // Current has to clear the other fifteen boxes as well as keep its own, and All then has to
    // tick them again.
    for (QCheckBox* box : boxes)
      EXPECT_EQ(box->isChecked(), box->text() == "Tr W") << box->text().toStdString();
    Press(dialog, ID_BULK_COPY_ALL);
    for (QCheckBox* box : boxes) EXPECT_TRUE(box->isChecked());
  });
}

TEST_F(EditDialogWindowTest, DefaultPanVolumeRefusesOutOfRangeThenStoresWithoutAnUndoStep) {
  AnswerEveryBox boxes(MSG_RESULT_OK);
  bool closed_by_ok = false;
  WithDialog(Qt::Key_F3, Qt::NoModifier, [&](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Default Pan/Volume");
    EXPECT_FALSE(Player()->isEnabled());
    EXPECT_FALSE(Tracks()->isEnabled());
    EXPECT_FALSE(Copy()->isEnabled());
    EXPECT_EQ(Field(dialog, PviPanId(8))->text(), "6");
    EXPECT_EQ(Field(dialog, PviVolumeId(15))->text(), "200");
    Type(dialog, PviPanId(8), "13");  // pan of Q
    Press(dialog, ID_OK);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Value must be in range (0-12)."});
    // The refused value leaves the dialog open for correction.
    EXPECT_TRUE(dialog->isVisible());
    Type(dialog, PviPanId(8), "3");
    Type(dialog, PviVolumeId(0), "255");
    // Return in a field acts as OK, and 255 is one above the largest volume.
    QTest::keyClick(Field(dialog, PviVolumeId(0)), Qt::Key_Return);
    EXPECT_EQ(boxes.texts.back(), "Value must be in range (0-254).");
    Press(dialog, ID_PVI_VOLUME_95);  // Vol 95%
    // The button scales what the fields hold, even the 255 just refused: 255 * 0.95 = 242.25 is
    // cut to 242, and 200 becomes 190.
    EXPECT_EQ(Field(dialog, PviVolumeId(0))->text(), "242");
    EXPECT_EQ(Field(dialog, PviVolumeId(1))->text(), "190");
    Press(dialog, ID_OK);
    closed_by_ok = !dialog->isVisible() && dialog->result() == QDialog::Accepted;
  });
  EXPECT_TRUE(closed_by_ok);
  EXPECT_TRUE(Player()->isEnabled());
  EXPECT_TRUE(Copy()->isEnabled());
  EXPECT_EQ(TheSong().default_pan[8], 3);
  EXPECT_EQ(TheSong().default_volume[0], 242);
  // The defaults are stored in the song outside the undo history, and the title stays without a
  // star.
  EXPECT_EQ(TheSong().undo_index, 0);
  EXPECT_EQ(Main()->windowTitle(), "Untitled - Kantiva 3");

  WithDialog(Qt::Key_F3, Qt::NoModifier, [&](QDialog* dialog) {
    EXPECT_EQ(Field(dialog, PviVolumeId(0))->text(), "242");
    // Reset changes the fields only, so the Cancel after it leaves the stored 242 in place.
    Press(dialog, ID_PVI_RESET);  // Reset
    Press(dialog, ID_CANCEL);     // Cancel keeps the song's values
  });
  EXPECT_EQ(TheSong().default_volume[0], 242);
}

}  // namespace
