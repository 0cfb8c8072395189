/*
 * Works the running program through its commands, bar buttons, shortcut keys and file drops, and
 * compares what the user sees with the state behind it. Most checks come in such pairs: a title,
 * menu item, button or bar text on one side, the song, transport, view or preference value on the
 * other. Start() has to come before anything that touches the window or its bars. Commands take
 * effect before the call returns, while a drop is only taken up later and has to be waited for.
 * Tests that play the song stop it again before they end.
 */
#include <QMimeData>
#include <QUrl>

#include "base/preferences.h"
#include "files/song_file.h"
#include "model/song.h"
#include "model/undo.h"
#include "program_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/control_ids.h"
#include "shell/document.h"
#include "shell/mute_boxes.h"
#include "shell/player.h"
#include "shell/track_select.h"
#include "sound/sequencer.h"
#include "sound/transport.h"
#include "view/geometry.h"
#include "view/scrolling.h"
#include "view/track_order.h"
#include "view/view_state.h"

namespace {

// No file is opened here: the path and the untitled flag are set by hand. The title keeps only the
// last part of the path, so /home/me/songs/tune.kan shows as tune.kan, with the star right behind
// the name.
TEST_F(ProgramTest, TitleShowsTheFileNameAndTheModifiedMark) {
  Start();
  TheDocument().song_path = "/home/me/songs/tune.kan";
  TheDocument().song_untitled = false;
  UpdateTitle(true);
  EXPECT_EQ(Main()->windowTitle(), "tune.kan* - Kantiva 3");
  UpdateTitle(false);
  EXPECT_EQ(Main()->windowTitle(), "tune.kan - Kantiva 3");
  EXPECT_EQ(TitleText("plain.kan", false), "plain.kan - Kantiva 3");
}

// The mark follows the undo position: undoing the only edit brings the song back to its unchanged
// state, so the star goes, Undo greys and Redo opens.
TEST_F(ProgramTest, AnEditMarksTheTitleAndUndoClearsIt) {
  Start();
  RecordEdit();
  EXPECT_EQ(Main()->windowTitle(), "Untitled* - Kantiva 3");
  EXPECT_TRUE(MenuEnabled(CMD_UNDO));
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Main()->windowTitle(), "Untitled - Kantiva 3");
  EXPECT_FALSE(MenuEnabled(CMD_UNDO));
  EXPECT_TRUE(MenuEnabled(CMD_REDO));
}

TEST_F(ProgramTest, WhilePlayingCtrlZIsIgnoredButF7Zooms) {
  Start();
  // The program starts at the largest width, 16, where F7 would have nothing to do. One step out
  // to 14 leaves it room to zoom back in.
  OnCommand(CMD_ZOOM_OUT);  // 14
  RecordEdit();
  int32_t index_before = TheSong().undo_index;
  Player()->Button(CMD_PLAYER_PLAY)->click();
  ASSERT_TRUE(TheTransport().playing);
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(TheSong().undo_index, index_before);
  EXPECT_EQ(Main()->windowTitle(), "Untitled* - Kantiva 3");
  PressKey(Qt::Key_F7);
  EXPECT_EQ(TheView().NoteWidth, 16);
  // The digit keys count from 1 and the tracks from 0, so 3 selects track index 2, and with Shift
  // it mutes that same index.
  PressKey(Qt::Key_3);  // track selection stays available
  EXPECT_EQ(TheSong().current_track, 2);
  PressKey(Qt::Key_3, Qt::ShiftModifier);
  EXPECT_TRUE(TheToolWindows().mute_box_ticked[2]);
  EXPECT_EQ(TheSong().mute[2], 1);
  // Had New gone through, the star would be gone from the title.
  OnCommand(CMD_NEW);  // New is refused
  EXPECT_EQ(Main()->windowTitle(), "Untitled* - Kantiva 3");
  Player()->Button(CMD_PLAYER_STOP)->click();
  EXPECT_FALSE(TheTransport().playing);
}

TEST_F(ProgramTest, PlayStartsAtTheLeftEdgeAndStartGoesBackToZero) {
  Start();
  // Moves the left edge away from zero, so that playing from the edge and playing from the
  // beginning give different positions.
  SetScrollX(32);
  Player()->Button(CMD_PLAYER_PLAY)->click();
  EXPECT_TRUE(TheTransport().playing);
  // At least 32 rather than exactly 32, as the song may already have moved on by the time it is
  // read.
  EXPECT_GE(TheTransport().play_position.load(), 32);
  // Position 5 is in neither this list nor the one at the end, so the test says nothing about that
  // menu.
  for (int position : {0, 1, 2, 3, 4, 6, 7})
    EXPECT_FALSE(Main()->TopMenu(position)->isEnabled()) << position;
  EXPECT_TRUE(Main()->TopMenu(8)->isEnabled());  // Help and About
  Player()->Button(CMD_PLAYER_PLAY)->click();    // a second Play changes nothing
  EXPECT_TRUE(TheTransport().playing);
  // Start is more than Stop: it ends the playing and also takes the position, the player's two
  // readouts and the view back to zero.
  Player()->Button(CMD_PLAYER_START)->click();
  EXPECT_FALSE(TheTransport().playing);
  EXPECT_EQ(Player()->MeasureText(), "0");
  EXPECT_EQ(Player()->StepText(), "0");
  EXPECT_EQ(TheView().view_scroll.scroll_x, 0);
  EXPECT_EQ(TheTransport().play_position.load(), 0);
  for (int position : {0, 1, 2, 3, 4, 6, 7, 8})
    EXPECT_TRUE(Main()->TopMenu(position)->isEnabled()) << position;
}

TEST_F(ProgramTest, PlayCopiesTheMuteBoxesIntoTheSong) {
  Start();
  Click(mute_box_ids[4]);
  TheSong().mute[4] = 0;  // as if something had cleared the flag behind the bar's back
  Player()->Button(CMD_PLAYER_PLAY)->click();
  // The box is still ticked though the flag was cleared, so a 1 here can only come from Play
  // copying the boxes over the song's flags.
  EXPECT_EQ(TheSong().mute[4], 1);
  Player()->Button(CMD_PLAYER_STOP)->click();
}

// Solo mutes all the other tracks and, clicked again, frees them all. Both the song's flags and
// the boxes are checked, since the two are stored apart.
TEST_F(ProgramTest, SoloAndGroupTogglesOnTheTrackBar) {
  Start();
  SelectTrack(3);
  Click(CMD_SOLO);
  for (int t = 0; t < 16; ++t) EXPECT_EQ(TheSong().mute[t], t == 3 ? 0 : 1) << t;
  EXPECT_FALSE(Tracks()->Control(mute_box_ids[3])->isChecked());
  EXPECT_TRUE(Tracks()->Control(mute_box_ids[0])->isChecked());
  Click(CMD_SOLO);
  for (int t = 0; t < 16; ++t) EXPECT_EQ(TheSong().mute[t], 0) << t;
  Click(mute_box_ids[5]);
  // With even one melody track muted, the first click clears the group; with none muted, the
  // second mutes all of it. The group is tracks 0 to 7, so 8 to 15 stay as they were.
  Click(CMD_TOGGLE_MELODY_MUTES);
  for (int t = 0; t < 16; ++t) EXPECT_EQ(TheSong().mute[t], 0) << t;
  Click(CMD_TOGGLE_MELODY_MUTES);
  for (int t = 0; t < 16; ++t) EXPECT_EQ(TheSong().mute[t], t < 8 ? 1 : 0) << t;
}

// One back from 0 gives 15, shown as "I", and one on from 15 gives 0, shown as "1".
TEST_F(ProgramTest, StepTrackWrapsAroundBothEnds) {
  Start();
  SelectTrack(0);
  StepTrack(-1);
  EXPECT_EQ(TheSong().current_track, 15);
  EXPECT_EQ(Tracks()->TrackText(), "I");
  StepTrack(+1);
  EXPECT_EQ(TheSong().current_track, 0);
  EXPECT_EQ(Tracks()->TrackText(), "1");
}

TEST_F(ProgramTest, TheCurrentTracksButtonIsTheCheckedOne) {
  // Collects every checked button rather than the first, so a button left checked beside the
  // current one makes the comparison fail. The walk relies on the sixteen button ids following one
  // another.
  auto checked = [this] {
    std::vector<int> ids;
    for (int id = TrackButtonId(0); id <= TrackButtonId(15); ++id)
      if (QAbstractButton* button = Tracks()->Control(id); button && button->isChecked())
        ids.push_back(id);
    return ids;
  };
  // The lambda above looks up the track bar only when it is called, so it may be written before
  // the program starts.
  Start();
  EXPECT_EQ(checked(), std::vector<int>{TrackButtonId(0)});  // track 1 at the start
  Click(TrackButtonId(10));                                  // drum track E
  EXPECT_EQ(checked(), std::vector<int>{TrackButtonId(10)});
  Click(TrackButtonId(10));  // clicking the current one again keeps it checked
  EXPECT_EQ(checked(), std::vector<int>{TrackButtonId(10)});
  StepTrack(+1);
  EXPECT_EQ(checked(), std::vector<int>{TrackButtonId(11)});
  OnCommand(CMD_NEW);  // New: track 1 again
  EXPECT_EQ(checked(), std::vector<int>{TrackButtonId(0)});
}

TEST_F(ProgramTest, RecentSelectionsDecideTheDrawingOrder) {
  const ViewState& view = TheView();
  Start();
  // Each selection moves its track to the front. After 9 and 12 the order begins 12, 9, 8; the
  // second 9 makes it 9, 12, 8; and 10 makes it 10, 9, 12, 8. The tracks not clicked keep their
  // order behind these.
  for (int t : {9, 12, 9, 10}) Click(TrackButtonId(t));
  EXPECT_EQ(std::vector<int>(view.drum_order, view.drum_order + 8),
            (std::vector<int>{10, 9, 12, 8, 11, 13, 14, 15}));
  std::vector<int> drawn;
  // Depth counts from the other end of the order: 0 is the track at the back and 7 the one
  // selected last.
  for (int depth = 0; depth < 8; ++depth) drawn.push_back(TrackAtDepth(depth, true));
  EXPECT_EQ(drawn, (std::vector<int>{15, 14, 13, 11, 8, 12, 9, 10}));
  EXPECT_EQ(TheSong().current_track, 10);
}

TEST_F(ProgramTest, ZoomAtTheLimitStaysAndKeepsTheItemGreyed) {
  const ViewState& view = TheView();
  Start();
  // The width is already at its limit of 16, so the command must change nothing and the item must
  // stay grey.
  OnCommand(CMD_ZOOM_IN);
  EXPECT_EQ(view.NoteWidth, 16);
  EXPECT_FALSE(MenuEnabled(CMD_ZOOM_IN));
  Click(CMD_TRACK_BAR_ZOOM_OUT);  // the track bar's zoom-out loupe
  EXPECT_EQ(view.NoteWidth, 14);
  EXPECT_TRUE(MenuEnabled(CMD_ZOOM_IN));
  // The hint gives the width as a share of the largest one: 14 / 16 = 87.5%.
  EXPECT_EQ(Copy()->HintText(), "[87.5%]");
}

TEST_F(ProgramTest, F9HidesAndShowsTheCopyToolbar) {
  Start();
  PressKey(Qt::Key_F9);
  EXPECT_FALSE(Copy()->isVisible());
  // The flag is checked beside the widget, because the two are separate and must agree.
  EXPECT_EQ(TheToolWindows().copy_bar_shown, 0);
  PressKey(Qt::Key_F9);
  EXPECT_TRUE(Copy()->isVisible());
}

TEST_F(ProgramTest, PreferenceCommandsToggleFlagAndCheckMark) {
  Start();
  struct Case {
    int command;
    // A pointer, so that the loop reads the preference as it stands before and after the command,
    // not a copy made when the table was filled.
    const std::atomic<int>* flag;
  };
  const Case cases[] = {{CMD_SNAP_TO_BEAT_GRID, &GridMode},
                        {CMD_ALWAYS_CURRENT_TRACK, &AlwaysCurrent},
                        {CMD_SHOW_ALL_TRACKS, &DrawDouble},
                        {CMD_DRAG_TO_EXTEND, &DragMode},
                        {CMD_KEYBOARD_WHILE_PLAYING, &EnablePlaying},
                        {CMD_SLIDE_OVERLAPPING_NOTES, &SlideOverlapNoteMode},
                        {CMD_CLICK_TO_EXTEND, &EnablePressNoteStretch},
                        {CMD_EXTEND_NOTE_HEADS, &NoteEnlarge},
                        {CMD_METRONOME, &Metronome},
                        {CMD_SMOOTH_SCROLLING, &SmoothScroll}};
  for (const Case& c : cases) {
    // The preferences don't all start in the same state, so each is compared with its own earlier
    // value. 1 - before holds because a flag is either 0 or 1.
    int before = *c.flag;
    OnCommand(c.command);
    EXPECT_EQ(*c.flag, 1 - before) << c.command;
    EXPECT_EQ(MenuChecked(c.command), *c.flag != 0) << c.command;
  }
  EXPECT_EQ(Copy()->IndicatorText(1), "Grid");  // GridMode went on
  EXPECT_EQ(Copy()->IndicatorText(2), "");      // DragMode went off

  int autosave_before = autosave;
  // Autosave is checked outside the table because its item must also stay enabled, whichever way
  // the flag goes.
  OnCommand(CMD_AUTO_PVI);
  EXPECT_EQ(autosave, 1 - autosave_before);
  EXPECT_TRUE(MenuEnabled(CMD_AUTO_PVI));
  EXPECT_EQ(MenuChecked(CMD_AUTO_PVI), autosave != 0);
}

}  // namespace

namespace {

TEST_F(ProgramTest, TheWindowShowsTheViewsPicture) {
  Start();
  // Both images are read pixel by pixel, so the grab is converted to a fixed format without alpha
  // first.
  QImage shown = Main()->Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage picture = Main()->Canvas()->Picture();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), Main()->Canvas()->size());
  // Three sample points, the last one counted from the bottom edge so that it stays inside
  // whatever height the canvas has.
  for (QPoint at : {QPoint(10, 10), QPoint(100, 60), QPoint(200, picture.height() - 5)})
    EXPECT_EQ(shown.pixel(at), picture.pixel(at)) << at.x() << "," << at.y();
}

}  // namespace

namespace {

bool DragIsAccepted(MainWindow* window) {
  QMimeData data;
  // The file need not exist, as the answer to a drag depends here on the kind of link and on
  // whether the song plays.
  data.setUrls({QUrl::fromLocalFile("/tmp/any.kan")});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Starts the event as refused, so that an accepted one can only be the window's own answer.
  enter.ignore();
  QApplication::sendEvent(window, &enter);
  return enter.isAccepted();
}

TEST_F(ProgramTest, DropsAreRefusedWhilePlaying) {
  Start();
  EXPECT_TRUE(DragIsAccepted(Main()));
  Player()->Button(CMD_PLAYER_PLAY)->click();
  EXPECT_FALSE(DragIsAccepted(Main()));
  Player()->Button(CMD_PLAYER_STOP)->click();
  // The refusal must end with the playing, not last for the rest of the session.
  EXPECT_TRUE(DragIsAccepted(Main()));
}

TEST_F(ProgramTest, ADroppedLinkThatIsNoLocalFileIsRefusedWithTheMessage) {
  Start();
  QMimeData data;
  data.setUrls({QUrl("https://example.org/song.kan")});
  // A drop follows a drag that has entered the window, so the enter event goes first, as it would
  // with a real mouse.
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Main(), &enter);
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Main(), &drop);
  // Accepting the drop says nothing about the link itself; the refusal comes afterwards, as a hint
  // on the copy toolbar.
  EXPECT_TRUE(drop.isAccepted());
  // The drop is taken up once it has ended.
  EXPECT_TRUE(WaitFor([this] {
    return Copy()->HintText() == "The file cannot be opened or is in an invalid format.";
  })) << Copy()->HintText().toStdString();
  // The refused link must leave the open song and its title as they were.
  EXPECT_EQ(Main()->windowTitle(), "Untitled - Kantiva 3");
}

TEST_F(ProgramTest, ASongDroppedOnAChangedSongAsksFirstThenLoads) {
  Start();
  const std::string path = folder_ + "/dropped.kan";
  // A wait of 77 marks the saved song. The reset after saving wipes it from memory, so the 77 on
  // the track bar later can only have come from the file.
  TheSong().info.wait = 77;
  ASSERT_TRUE(Save(TheSong(), path.c_str()));
  TheSong().Reset();
  // Without a change there would be no question to ask before the load.
  RecordEdit();
  // Has to be in place before the drop, because the question appears while the test waits and
  // nobody else would answer it.
  AnswerEveryBox ok(MSG_RESULT_DISCARD);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Main(), &enter);
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Main(), &drop);
  ASSERT_TRUE(WaitFor([&ok] { return !ok.texts.empty(); }));
  // Exactly one question: discarding the changes must lead straight to the load, without a second
  // box.
  ASSERT_EQ(ok.texts.size(), 1u);
  EXPECT_EQ(ok.texts[0], "Save the changes to \"Untitled\" before opening \"dropped.kan\"?");
  EXPECT_EQ(Main()->windowTitle(), "dropped.kan - Kantiva 3");
  EXPECT_EQ(Tracks()->WaitText(), "77");
  // The edit made before the drop belongs to the old song and must not be undoable in the new one.
  EXPECT_FALSE(MenuEnabled(CMD_UNDO));
}

// An edit is recorded first, so that a key which undid, added or saved something would show in the
// undo index or the title's star.
TEST_F(ProgramTest, SpaceAndTheKeysOfLaterFeaturesDoNothing) {
  Start();
  RecordEdit();
  int32_t index = TheSong().undo_index;
  for (int key : {int(Qt::Key_Space), int(Qt::Key_Delete)}) PressKey(key);
  EXPECT_EQ(TheSong().undo_index, index);
  EXPECT_FALSE(TheTransport().playing);
  EXPECT_EQ(Main()->windowTitle(), "Untitled* - Kantiva 3");
}

}  // namespace
