/*
 * Starts the whole program with no settings file or a prepared one, then checks what the windows,
 * menus, hint line and view take from it and what a quit writes back. A start reads the file, so
 * WriteSettings has to come before the Start or Restart that should see it; QuitSequence writes
 * it, so SettingsText is read after that. Input goes in as commands or Qt events, and results are
 * read from the widgets and from shared objects such as TheView(). A test that closes the window
 * with an unsaved edit and the question on needs something to answer the box, or the close would
 * wait on it.
 */
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWidgetAction>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "base/message_box.h"
#include "base/preferences.h"
#include "edit/selection.h"
#include "files/midi_options.h"
#include "model/song.h"
#include "model/undo.h"
#include "program_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/document.h"
#include "shell/lifecycle.h"
#include "shell/recent_files.h"
#include "view/geometry.h"
#include "view/scrolling.h"
#include "view/view_state.h"

namespace {

TEST_F(ProgramTest, FirstStartUsesEveryDefault) {
  const ViewState& view = TheView();
  Start();
  EXPECT_TRUE(Copy()->isVisible());
  EXPECT_EQ(view.NoteWidth, 16);
  // 16 is also the widest note width, so a first start is already zoomed in fully and only Zoom
  // Out has anywhere to go.
  EXPECT_FALSE(MenuEnabled(CMD_ZOOM_IN));  // Zoom In at the limit
  EXPECT_TRUE(MenuEnabled(CMD_ZOOM_OUT));
  EXPECT_TRUE(MenuChecked(CMD_CONFIRM_UNSAVED));     // Confirm Unsaved Changes
  EXPECT_TRUE(MenuChecked(CMD_SHOW_ALL_TRACKS));     // Show All Tracks
  EXPECT_FALSE(MenuChecked(CMD_SNAP_TO_BEAT_GRID));  // Snap Selection to Beat Grid
  EXPECT_EQ(Main()->windowTitle(), "Untitled - Kantiva 3");
  EXPECT_FALSE(MenuEnabled(CMD_UNDO));
  EXPECT_FALSE(MenuEnabled(CMD_REDO));
  EXPECT_EQ(Tracks()->WaitText(), "128");
  EXPECT_EQ(Tracks()->TrackText(), "1");
  EXPECT_EQ(Player()->MeasureText(), "0");
  EXPECT_EQ(view.view_scroll.scroll_y, 33);
  EXPECT_EQ(TheSelection().sel_track, NO_SELECTION);
  EXPECT_GE(Main()->minimumSize().width(), 420);
  EXPECT_GE(Main()->minimumSize().height(), 480);
}

// The offscreen screen is 1600 x 1000, the size the layout was first judged at.
TEST_F(ProgramTest, FirstStartLaysTheWindowsOutOnTheScreenWithTheRollFree) {
  Start();
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QRect main = Main()->frameGeometry();
  EXPECT_TRUE(screen.contains(main));
  EXPECT_GE(Main()->width(), Main()->menuBar()->sizeHint().width());  // no overflow button
  EXPECT_GE(Main()->width(), screen.width() / 2);
  EXPECT_NEAR(main.center().x(), screen.center().x(), 2);
  // The list's type is spelled out because the three getters return different pointer types, from
  // which the loop could not deduce a common one.
  for (ToolWindow* bar : std::initializer_list<ToolWindow*>{Player(), Tracks(), Copy()}) {
    QRect placed(bar->ScreenPosition(), bar->size());
    EXPECT_TRUE(screen.contains(placed)) << bar->objectName().toStdString();
    EXPECT_FALSE(placed.intersects(main)) << bar->objectName().toStdString();
  }
  // A file without the main window's size is a first start too; one with it
  // keeps the bars' saved places (here their defaults, which the window lies
  // below: over its roll they would move).
  program_.reset();
  // The keys right and bottom carry the width and height, not the far corner: left=10 with
  // right=700 gives a window 700 wide, not 690. No bar has a section here, so the bars take their
  // default places.
  WriteSettings("[WINDOW]\nleft=10\ntop=480\nright=700\nbottom=500\n");
  Start();
  EXPECT_EQ(Main()->pos(), QPoint(10, 480));
  EXPECT_EQ(Main()->size(), QSize(700, 500));
  EXPECT_EQ(Player()->ScreenPosition(), QPoint(280, 280));
  EXPECT_EQ(Tracks()->ScreenPosition(), QPoint(200, 200));
  EXPECT_EQ(Copy()->ScreenPosition(), QPoint(180, 380));
}

// The width is held to the range 4 to 16: 2 from the file becomes 4 and 40 becomes 16. At each end
// the zoom command that would leave the range is greyed.
TEST_F(ProgramTest, NoteWidthFromTheFileIsClamped) {
  const ViewState& view = TheView();
  WriteSettings("[WINDOW]\nNoteWidth=2\n");
  Start();
  EXPECT_EQ(view.NoteWidth, 4);
  EXPECT_FALSE(MenuEnabled(CMD_ZOOM_OUT));
  EXPECT_TRUE(MenuEnabled(CMD_ZOOM_IN));
  Restart();
  // The file is replaced under the running program and read by the restart after it. Ending the
  // program without QuitSequence must leave the file alone, or the 40 would be lost before it is
  // read.
  WriteSettings("[WINDOW]\nNoteWidth=40\n");
  Restart();
  EXPECT_EQ(view.NoteWidth, 16);
}

TEST_F(ProgramTest, QuitWritesTheWholeFileAndTheNextStartComesBack) {
  // The reference is taken once and read again after the restart, which works because the view
  // state outlives the program object.
  const ViewState& view = TheView();
  Start();
  // Each zoom step changes the note width by 2, so two steps from the default 16 give the 12
  // looked for in the file and after the restart.
  OnCommand(CMD_ZOOM_OUT);             // zoom out: 14
  OnCommand(CMD_ZOOM_OUT);             // 12
  OnCommand(CMD_CONFIRM_UNSAVED);      // Confirm Unsaved Changes off
  OnCommand(CMD_METRONOME);            // Metronome on
  OnCommand(CMD_TOGGLE_COPY_BAR_KEY);  // F9: copy toolbar hidden
  // One line forward from the default 33 makes 34, which the file keeps as VPOS.
  ScrollVertical(SCROLL_LINE_FORWARD);
  Main()->move(30, 40);
  Main()->resize(700, 500);
  Tracks()->PlaceAt(310, 620);  // below the window: a bar over the roll would move
  ASSERT_TRUE(QuitSequence());
  EXPECT_TRUE(program_->Ui().main_window.MessageLoopEnded());
  std::string text = SettingsText();
  for (const char* section :
       {"[WINDOW]", "[TRACK]", "[PLAYWINDOW]", "[COPYWINDOW]", "[COMMONDIALOG]",
        "[STANDARD_MIDI_EXPORT]", "[INIT_PAN_VOL]", "[Recent]"})
    EXPECT_NE(text.find(section), std::string::npos) << section;
  // An unused recent-file slot is saved as a lone "@". The count runs over the whole file, so it
  // reaches ten only if all ten slots are written empty and no other key has that value.
  size_t empty_slots = 0;
  for (size_t at = text.find("=@\n"); at != std::string::npos; at = text.find("=@\n", at + 1))
    ++empty_slots;
  EXPECT_EQ(empty_slots, 10u);
  EXPECT_NE(text.find("NoteWidth=12\n"), std::string::npos);
  EXPECT_NE(text.find("QuitMessage=0\n"), std::string::npos);
  EXPECT_NE(text.find("show=0\n"), std::string::npos);
  EXPECT_NE(text.find("VPOS=34\n"), std::string::npos);
  // The pattern stops before the end of the line, so whatever follows the comma is left open.
  EXPECT_NE(text.find("Author=(C) AUTHOR xxxxx, "), std::string::npos);

  Restart();
  EXPECT_EQ(view.NoteWidth, 12);
  EXPECT_FALSE(MenuChecked(CMD_CONFIRM_UNSAVED));
  EXPECT_TRUE(MenuChecked(CMD_METRONOME));
  // The menu's check mark and the setting itself are looked at separately, since either could come
  // back without the other.
  EXPECT_EQ(Metronome, 1);
  EXPECT_FALSE(Copy()->isVisible());
  EXPECT_EQ(view.view_scroll.scroll_y, 34);
  EXPECT_EQ(Main()->pos(), QPoint(30, 40));
  EXPECT_EQ(Main()->size(), QSize(700, 500));
  EXPECT_EQ(Tracks()->ScreenPosition(), QPoint(310, 620));
}

// The octave choice persists; the default title kept by earlier runs, whose
// quote marks showed as "&#34;", comes back with real ones.
TEST_F(ProgramTest, MidiExportChoicesComeBackFromTheSettingsFile) {
  // The title goes in with the escaped quote marks and has to be right twice: in memory after the
  // start, and in the file after the quit, where plain quote marks replace the escapes.
  WriteSettings(
      "[STANDARD_MIDI_EXPORT]\nOctaveAsWrittenBefore=1\n"
      "Title=Untitled Kantiva Symphony No. 1 1st Movement &#34;Zadadozu Dedoduzov&#34;\n");
  Start();
  EXPECT_TRUE(TheMidiOptions().midi_octave_as_written_before);
  EXPECT_EQ(TheMidiOptions().midi_title,
            "Untitled Kantiva Symphony No. 1 1st Movement \"Zadadozu Dedoduzov\"");
  ASSERT_TRUE(QuitSequence());
  std::string text = SettingsText();
  // The leading line break ties the match to a whole key at the start of a line, so a longer key
  // ending in the same letters would not pass.
  EXPECT_NE(text.find("\nOctaveAsWrittenBefore=1\n"), std::string::npos) << text;
  EXPECT_NE(
      text.find("\nTitle=Untitled Kantiva Symphony No. 1 1st Movement \"Zadadozu Dedoduzov\"\n"),
      std::string::npos)
      << text;
}

TEST_F(ProgramTest, SavedWindowsOffOrBiggerThanTheScreenComeBackInsideIt) {
  // The main window is saved 5000 x 4000 at -300, far larger than the 1600 x 1000 screen, and the
  // bars lie below it, above and left of it, or near its middle.
  WriteSettings(
      "[WINDOW]\nleft=-300\ntop=50\nright=5000\nbottom=4000\n"
      "[TRACK]\nleft=0\ntop=9000\n[PLAYWINDOW]\nleft=-4000\ntop=-4000\n"
      "[COPYWINDOW]\nleft=790\ntop=100\n");
  Start();
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(Main()->geometry())) << Main()->geometry().width();
  // A window as big as the screen leaves the bars room only in its strip
  // below the roll (tests/gui/bar_places_test.cpp); they are on the screen
  // as they come back and after they go there.
  for (bool settled : {false, true}) {
    // The first pass looks straight after the start. The second waits until the strip has a
    // height, the sign that the bars have been given room there.
    if (settled) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return Main()->BarStrip()->height() > 0; }, 2000));
    }
    for (ToolWindow* bar : std::initializer_list<ToolWindow*>{Tracks(), Player(), Copy()})
      EXPECT_TRUE(screen.contains(QRect(bar->ScreenPosition(), bar->size())))
          << bar->objectName().toStdString() << (settled ? " in the strip" : "");
  }
}

TEST_F(ProgramTest, MenuShowsTheTextsNumbersAndGreyedItems) {
  Start();
  QMenu* file = Main()->TopMenu(0)->menu();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Main()->TopMenu(0)->text(), "&File");
  // The sixth top-level entry is only a divider between menus, so it has to be disabled.
  EXPECT_EQ(Main()->TopMenu(5)->text(), "|");
  EXPECT_FALSE(Main()->TopMenu(5)->isEnabled());
  EXPECT_EQ(Main()->MenuAction(CMD_NEW)->text(), "&New\tCtrl+Alt+I");
  // Qt shows the text after the tab as the shortcut and underlines the character after "&". Slots
  // count from 0 but are labelled from 1, and the tenth, slot 9, gets the digit 0.
  EXPECT_EQ(Main()->MenuAction(RecentFileItem(0))->text(), "  &1 (none)\tCtrl+Shift+Home");
  EXPECT_EQ(Main()->MenuAction(RecentFileItem(9))->text(), "  &0 (none)");
  EXPECT_FALSE(MenuEnabled(RecentFileItem(0)));
  EXPECT_FALSE(MenuEnabled(NoteVolumeItem(13)));  // "(none)" shapes stay greyed
  EXPECT_TRUE(MenuEnabled(CMD_SAVE));
  EXPECT_TRUE(MenuEnabled(CMD_CLEAR_RECENT_FILES));
  for (int dialog :
       {CMD_EXPORT_MIDI, CMD_EXPORT_AUDIO, CMD_MEMORY_USAGE, CMD_THEMES, CMD_HELP, CMD_ABOUT})
    EXPECT_TRUE(MenuEnabled(dialog)) << dialog;
  EXPECT_TRUE(MenuEnabled(CMD_INSTRUMENTS));
  EXPECT_TRUE(MenuEnabled(CMD_SONG_PROPERTIES));
}

TEST_F(ProgramTest, HighlightedItemsWriteTheirHintOnTheCopyBar) {
  Start();
  Main()->MenuAction(CMD_ZOOM_IN)->hover();
  EXPECT_EQ(Copy()->HintText(), "Expands the display area.");
  // Some hints are data rather than fixed text: Save shows the song's name and a recent-file slot
  // its stored entry, "@" when empty.
  Main()->MenuAction(CMD_SAVE)->hover();
  EXPECT_EQ(Copy()->HintText(), "Untitled");
  Main()->MenuAction(RecentFileItem(1))->hover();
  EXPECT_EQ(Copy()->HintText(), "@");
  // This comes last on purpose: an item without a hint must clear the line, not leave the previous
  // item's text standing.
  Main()->MenuAction(CMD_NEW)->hover();
  EXPECT_EQ(Copy()->HintText(), "");
}

TEST_F(ProgramTest, PointingAtALabelItemWritesItsHint) {
  Start();
  for (int label : {CMD_NOTE_VOLUME_LABEL, CMD_VOLUME_EVENTS_LABEL, CMD_RESOLUTION_LABEL}) {
    auto* item = qobject_cast<QWidgetAction*>(Main()->MenuAction(label));
    ASSERT_NE(item, nullptr) << label;
    // A label is a widget placed inside the menu, so the pointer reaches that widget and not the
    // menu; the enter event is therefore sent to the item's default widget.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(item->defaultWidget(), &enter);
    EXPECT_EQ(Copy()->HintText().toStdString(),
              CatalogueText(label == CMD_NOTE_VOLUME_LABEL     ? TEXT_HINT_NOTE_VOLUME
                            : label == CMD_VOLUME_EVENTS_LABEL ? TEXT_HINT_VOLUME_EVENTS
                                                               : TEXT_HINT_RESOLUTION))
        << label;
  }
}

TEST_F(ProgramTest, TheMouseOverAGreyedItemShowsItsHintToo) {
  Start();
  QMenu* file = Main()->TopMenu(0)->menu();
  // popup() returns at once, where exec() would hold the test until the menu closed. The item has
  // no rectangle until the menu is laid out, hence the wait before its centre is taken.
  file->popup(QPoint(0, 20));
  QAction* empty_slot = Main()->MenuAction(RecentFileItem(1));
  ASSERT_TRUE(
      WaitFor([&] { return file->isVisible() && !file->actionGeometry(empty_slot).isEmpty(); }));
  ASSERT_FALSE(empty_slot->isEnabled());
  QPointF at = file->actionGeometry(empty_slot).center();
  QMouseEvent move(QEvent::MouseMove, at, file->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // An action is not a widget, so the move goes to the menu, at the item's place. hover() would
  // not do here, as the point is what the mouse does over a disabled item.
  QApplication::sendEvent(file, &move);
  EXPECT_EQ(Copy()->HintText(), "@");
  file->hide();
  EXPECT_EQ(Copy()->HintText(), "");  // a closed menu leaves no hint behind
}

TEST_F(ProgramTest, FileNamesBeyondAsciiReadRightInTheTitleAndTheRecentMenu) {
  Start();
  // The two escaped bytes are one letter, u with two dots. A hex escape runs on through every hex
  // digit after it; the "r" that follows is not one, so it ends there.
  TheDocument().song_path = "/songs/Lied f\xc3\xbcr dich.kan";  // the file system's UTF-8 bytes
  TheDocument().song_untitled = false;
  // With true the title marks the song as changed by an asterisk, and it shows the file name
  // without its folder.
  UpdateTitle(true);
  EXPECT_EQ(Main()->windowTitle(), QString::fromUtf8("Lied f\xc3\xbcr dich.kan* - Kantiva 3"));
  AddRecentFile(TheDocument().song_path.c_str());
  EXPECT_EQ(Main()->MenuAction(RecentFileItem(0))->text(),
            QString::fromUtf8("  &1 Lied f\xc3\xbcr dich.kan\tCtrl+Shift+Home"));
}

}  // namespace

namespace {

TEST_F(ProgramTest, QuitCancelledKeepsRunningAndWritesNothing) {
  Start();
  RecordEdit();
  // Made after Start, so that it replaces the program's own message sink, and destroyed before
  // TearDown, so that the sink is put back while the program still exists.
  AnswerEveryBox cancel(MSG_RESULT_CANCEL);
  Main()->close();
  ASSERT_EQ(cancel.texts.size(), 1u);
  EXPECT_EQ(cancel.texts[0], "Save the changes to \"Untitled\" before quitting?");
  EXPECT_FALSE(program_->Ui().main_window.MessageLoopEnded());
  // The fixture wrote no file for this test, so one found here could only come from the cancelled
  // quit.
  EXPECT_FALSE(std::filesystem::exists(ini_));
}

// The box itself, as the user sees it: the question, Save the default, Esc
// for Cancel.
TEST_F(ProgramTest, TheUnsavedChangesBoxAsksToSaveWithSaveTheDefault) {
  Start();
  RecordEdit();
  std::string text, default_button, escape_button;
  QTimer look;
  // close() does not return while the modal box is open, so the box can be inspected only from a
  // timer that fires inside its loop. Clicking the Esc button ends that loop; if no box came, the
  // strings stay empty and the checks below fail.
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    text = box->text().toStdString();
    // The "&" that marks a button's shortcut letter is taken out, so only the visible word is
    // compared.
    default_button = box->defaultButton()->text().remove('&').toStdString();
    escape_button = box->escapeButton()->text().remove('&').toStdString();
    box->escapeButton()->click();
  });
  look.start(5);
  Main()->close();
  EXPECT_EQ(text, "Save the changes to \"Untitled\" before quitting?");
  EXPECT_EQ(default_button, "Save");
  EXPECT_EQ(escape_button, "Cancel");
  EXPECT_FALSE(program_->Ui().main_window.MessageLoopEnded());
}

TEST_F(ProgramTest, QuitWithoutTheQuestionWritesTheSettingsAtOnce) {
  Start();
  OnCommand(CMD_CONFIRM_UNSAVED);  // Confirm Unsaved Changes off
  RecordEdit();
  // Cancel is the telling answer: if the question were still asked, the program would keep running
  // and write nothing, and the checks below would fail.
  AnswerEveryBox cancel(MSG_RESULT_CANCEL);
  Main()->close();
  EXPECT_TRUE(cancel.texts.empty());
  EXPECT_TRUE(program_->Ui().main_window.MessageLoopEnded());
  EXPECT_TRUE(std::filesystem::exists(ini_));
}

TEST_F(ProgramTest, AMaximizedWindowComesBackMaximizedWithItsNormalRectangle) {
  WriteSettings("[WINDOW]\nleft=40\ntop=50\nright=640\nbottom=520\nWindowState=1\n");
  Start();
  EXPECT_TRUE(Main()->isMaximized());
  ASSERT_TRUE(QuitSequence());
  std::string text = SettingsText();
  EXPECT_NE(text.find("WindowState=1\n"), std::string::npos);
  // The size written must be the 600-odd pixel normal one from the file, not the maximized size
  // the window has at the quit, or restoring it later would have nothing to go back to.
  EXPECT_NE(text.find("right=640\nbottom=520\n"), std::string::npos);
}

TEST_F(ProgramTest, BarsAreDisabledAroundADialogInTheirOrder) {
  Start();
  EnableBars(false);
  EXPECT_FALSE(Player()->isEnabled());
  EXPECT_FALSE(Tracks()->isEnabled());
  EXPECT_FALSE(Copy()->isEnabled());
  // Enabling again proves something only because all three bars were just seen disabled.
  EnableBars(true);
  EXPECT_TRUE(Player()->isEnabled() && Tracks()->isEnabled() && Copy()->isEnabled());
}

}  // namespace
