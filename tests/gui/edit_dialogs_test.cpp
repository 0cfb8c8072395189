// The edit dialogs and the default pan/volume dialog as a user meets them:
// opened by their shortcuts, typed into, answered by message boxes, and undone.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "model/song.h"
#include "program_fixture.h"
#include "edit/note_primitives.h"

namespace {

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
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      work(dialog);
      ran = true;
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
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  static void Press(QDialog* dialog, int id) {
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
    int first_field;
  };
  const Case cases[] = {
      {Qt::Key_F2, Qt::ControlModifier, "Copy", 1026},
      {Qt::Key_F3, Qt::ControlModifier, "Bulk Copy", 1027},
      {Qt::Key_Delete, Qt::ControlModifier, "Delete", 1004},
      {Qt::Key_F4, Qt::ControlModifier, "Edit Pan", 1032},
      {Qt::Key_F4, Qt::ShiftModifier, "Transpose", 1032},
      {Qt::Key_F4, Qt::NoModifier, "Edit Volume", 1032},
      {Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier, "Swap Tracks", 1026},
  };
  for (const Case& c : cases) {
    WithDialog(c.key, c.modifiers, [&](QDialog* dialog) {
      EXPECT_EQ(dialog->windowTitle(), c.caption);
      EXPECT_FALSE(Player()->isEnabled()) << c.caption;
      EXPECT_TRUE(Tracks()->isEnabled()) << c.caption;
      // The offscreen platform activates no window, so ask the dialog whom it focuses.
      auto* first = qobject_cast<QLineEdit*>(dialog->focusWidget());
      ASSERT_NE(first, nullptr) << c.caption;
      EXPECT_EQ(first->objectName().toInt(), c.first_field) << c.caption;
      EXPECT_FALSE(first->text().isEmpty()) << c.caption;
      EXPECT_EQ(first->selectedText(), first->text()) << c.caption;
      EXPECT_EQ(first->maxLength(), 3) << c.caption;
      QTest::keyClick(dialog, Qt::Key_Escape);  // Cancel
      EXPECT_FALSE(dialog->isVisible()) << c.caption;
    });
    EXPECT_TRUE(Player()->isEnabled()) << c.caption;
  }
  EXPECT_EQ(TheSong().undo_index, 0);
  EXPECT_EQ(Steps(0), (std::vector<int32_t>{0, 4, 8}));
}

TEST_F(EditDialogWindowTest, CopyByEnterCopiesSaysSoStaysOpenAndUndoes) {
  AnswerEveryBox boxes(MSG_RESULT_OK);
  WithDialog(Qt::Key_F2, Qt::ControlModifier, [&](QDialog* dialog) {
    EXPECT_EQ(Field(dialog, 1026)->text(), "1");
    Type(dialog, 1020, "1");   // ~ measure 1: steps 0..15
    Type(dialog, 1005, "2");
    Type(dialog, 1022, "x2");  // digits only
    EXPECT_EQ(Field(dialog, 1022)->text(), "2");
    Type(dialog, 1025, "1234");
    EXPECT_EQ(Field(dialog, 1025)->text(), "123");  // three characters, as read
    Type(dialog, 1025, "2");
    QTest::keyClick(Field(dialog, 1025), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Copied"});
    EXPECT_EQ(Steps(1), (std::vector<int32_t>{32, 36, 40, 48, 52, 56}));
    EXPECT_EQ(TheSong().undo_index, 1);
    Type(dialog, 1022, "9");
    Type(dialog, 1023, "16");
    QTest::keyClick(Field(dialog, 1023), Qt::Key_Return);
    EXPECT_EQ(boxes.texts.back(), "Invalid To Beat");
    EXPECT_EQ(TheSong().undo_index, 1);
  });
  EXPECT_EQ(Main()->windowTitle(), "Untitled* - Kantiva 3");
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Steps(1).empty());
}

TEST_F(EditDialogWindowTest, TabGoesThroughTheCopyFieldsInReadingOrder) {
  WithDialog(Qt::Key_F2, Qt::ControlModifier, [&](QDialog* dialog) {
    std::vector<int> order;
    QWidget* w = Field(dialog, 1026);
    for (int i = 0; i < 9; ++i, w = w->nextInFocusChain()) {
      while (!qobject_cast<QLineEdit*>(w)) w = w->nextInFocusChain();
      order.push_back(w->objectName().toInt());
    }
    EXPECT_EQ(order, (std::vector<int>{1026, 1027, 1028, 1020, 1021, 1005, 1022, 1023, 1025}));
  });
}

TEST_F(EditDialogWindowTest, DeleteSaysInvalidRangeThenClearsTheMeasures) {
  AnswerEveryBox boxes(MSG_RESULT_OK);
  for (int32_t x : {20, 31, 40}) PlaceNote(TheSong(), x, 40);
  WithDialog(Qt::Key_Delete, Qt::ControlModifier, [&](QDialog* dialog) {
    Type(dialog, 1018, "1");
    Type(dialog, 1019, "1");
    Press(dialog, 1);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Invalid range"});
    EXPECT_EQ(TheSong().undo_index, 0);
    Type(dialog, 1019, "2");
    Press(dialog, 1);
    EXPECT_EQ(boxes.texts.back(), "Cleared");
  });
  EXPECT_EQ(Steps(0), (std::vector<int32_t>{0, 4, 8, 40}));
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Steps(0), (std::vector<int32_t>{0, 4, 8, 20, 31, 40}));
}

TEST_F(EditDialogWindowTest, TransposeDownByTheDirectionButtons) {
  AnswerEveryBox boxes(MSG_RESULT_OK);
  WithDialog(Qt::Key_F4, Qt::ShiftModifier, [&](QDialog* dialog) {
    Type(dialog, 1033, "0");
    Type(dialog, 1022, "1");
    Type(dialog, 1004, "12");
    Press(dialog, 1030);
    Press(dialog, 1);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Changed the key for the specified range."});
  });
  EXPECT_EQ(TheSong().info.tracks[0].first->key, 28);
}

TEST_F(EditDialogWindowTest, BulkCopyCurrentLeavesOnlyTheCurrentTracksBox) {
  PressKey(Qt::Key_W);  // drum track W
  ASSERT_EQ(TheSong().current_track, 9);
  WithDialog(Qt::Key_F3, Qt::ControlModifier, [&](QDialog* dialog) {
    const QList<QCheckBox*> boxes = dialog->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 16);
    for (QCheckBox* box : boxes) EXPECT_TRUE(box->isChecked());
    Press(dialog, 1045);
    for (QCheckBox* box : boxes) EXPECT_EQ(box->isChecked(), box->text() == "Tr W") << box->text().toStdString();
    Press(dialog, 1044);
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
    EXPECT_EQ(Field(dialog, 1020)->text(), "6");
    EXPECT_EQ(Field(dialog, 1035)->text(), "200");
    Type(dialog, 1020, "13");  // pan of Q
    Press(dialog, 1);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Value must be in range (0-12)."});
    EXPECT_TRUE(dialog->isVisible());
    Type(dialog, 1020, "3");
    Type(dialog, 1012, "255");
    QTest::keyClick(Field(dialog, 1012), Qt::Key_Return);
    EXPECT_EQ(boxes.texts.back(), "Value must be in range (0-254).");
    Press(dialog, 1108);  // Vol 95%
    EXPECT_EQ(Field(dialog, 1012)->text(), "242");
    EXPECT_EQ(Field(dialog, 1013)->text(), "190");
    Press(dialog, 1);
    closed_by_ok = !dialog->isVisible() && dialog->result() == QDialog::Accepted;
  });
  EXPECT_TRUE(closed_by_ok);
  EXPECT_TRUE(Player()->isEnabled());
  EXPECT_TRUE(Copy()->isEnabled());
  EXPECT_EQ(TheSong().default_pan[8], 3);
  EXPECT_EQ(TheSong().default_volume[0], 242);
  EXPECT_EQ(TheSong().undo_index, 0);
  EXPECT_EQ(Main()->windowTitle(), "Untitled - Kantiva 3");

  WithDialog(Qt::Key_F3, Qt::NoModifier, [&](QDialog* dialog) {
    EXPECT_EQ(Field(dialog, 1012)->text(), "242");
    Press(dialog, 1112);  // Reset
    Press(dialog, 2);     // Cancel keeps the song's values
  });
  EXPECT_EQ(TheSong().default_volume[0], 242);
}

}  // namespace
