// The Operations, Note Volume and Change Resolution commands as a user gives
// them: through the menu items and their shortcuts, one undo step each.
#include <vector>

#include "edit/note_primitives.h"
#include "edit/selection.h"
#include "model/song.h"
#include "program_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/player.h"
#include "shell/track_select.h"
#include "sound/transport.h"
#include "view/scrolling.h"
#include "view/view_state.h"

namespace {

// Runs edit commands on a small known song and compares its notes before and after. The fixture
// fills melody tracks 0 and 1 and drum track 8, so a command's reach shows in which tracks change
// and which stay. RecordsOf flattens a track's linked notes into plain values that compare with
// ==, and a failed comparison points at the track. Commands arrive by shortcut, by menu action
// through Choose or by OnCommand, and Ctrl+Z then has to bring back the earlier notes.
struct Record {
  int32_t x;
  int length;
  int key;
  int volume;
  bool operator==(const Record&) const = default;
};

std::vector<Record> RecordsOf(int track) {
  std::vector<Record> records;
  // Copies values and keeps no pointer into the song, so a snapshot taken before a command stays
  // valid when the command or an undo rebuilds the list.
  for (const Note* r = TheSong().info.tracks[track].first; r != nullptr; r = r->next)
    records.push_back({r->x, r->length, r->key, r->volume});
  return records;
}

// Notes at the given steps on a track, each one step long, all at `volume`.
void PlaceNotes(int track, std::vector<int32_t> steps, uint8_t key, uint8_t volume) {
  // PlaceNote works on the current track, so that is switched for the placing and put back at the
  // end; the tests rely on track 0 staying current.
  const int8_t current = TheSong().current_track;
  TheSong().current_track = static_cast<int8_t>(track);
  for (int32_t x : steps) PlaceNote(TheSong(), x, key);
  // Sets the volume of each record on the track, including any that were there before this call.
  for (Note* r = TheSong().info.tracks[track].first; r != nullptr; r = r->next) r->volume = volume;
  TheSong().current_track = current;
}

class EditCommandTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    // These notes are placed without recording an undo step, so the tests can undo back to exactly
    // this song and find Undo greyed.
    PlaceNotes(0, {0, 4, 8}, 40, 200);
    PlaceNotes(1, {2, 6}, 50, 200);
    PlaceNotes(8, {0, 12}, 30, 200);
  }
  // Triggering a disabled QAction does nothing, so a greyed item shows up as a missing edit.
  void Choose(int command) { Main()->MenuAction(command)->trigger(); }
};

TEST_F(EditCommandTest, TransposeByShortcutOnTheSelectionIsOneUndoStep) {
  PressKey(Qt::Key_A, Qt::ControlModifier);  // Select All: the current track, the whole song
  // The selection covers the current track alone; these two snapshots prove that the other melody
  // track and the drums are left as they were.
  const std::vector<Record> melody2 = RecordsOf(1);
  const std::vector<Record> drums = RecordsOf(8);
  const int32_t steps_before = TheSong().undo_index;

  PressKey(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);  // Transpose Up
  EXPECT_EQ(RecordsOf(0), (std::vector<Record>{{0, 1, 41, 200}, {4, 1, 41, 200}, {8, 1, 41, 200}}));
  EXPECT_EQ(RecordsOf(1), melody2);
  EXPECT_EQ(RecordsOf(8), drums);
  EXPECT_EQ(TheSong().undo_index, steps_before + 1);
  EXPECT_EQ(Main()->windowTitle(), "Untitled* - Kantiva 3");
  EXPECT_TRUE(MenuEnabled(CMD_UNDO));

  PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(RecordsOf(0), (std::vector<Record>{{0, 1, 40, 200}, {4, 1, 40, 200}, {8, 1, 40, 200}}));
  // Undoing back to the starting state also takes the star off the title.
  EXPECT_EQ(Main()->windowTitle(), "Untitled - Kantiva 3");
  EXPECT_TRUE(MenuEnabled(CMD_REDO));
}

TEST_F(EditCommandTest, MenuItemsAndTheirShortcutsReachTheirTracks) {
  Choose(CMD_MELODY_TRANSPOSE_UP);  // Melody Tracks: Transpose Up
  // The melody command reaches tracks 0 and 1, 40 to 41 and 50 to 51, while drum track 8 keeps key
  // 30.
  EXPECT_EQ(RecordsOf(0)[0].key, 41);
  EXPECT_EQ(RecordsOf(1)[0].key, 51);
  EXPECT_EQ(RecordsOf(8)[0].key, 30);
  PressKey(Qt::Key_F11, Qt::ControlModifier);  // Drum Tracks: Volume Up
  // One press of Volume Up adds 5, from 200 to 205.
  EXPECT_EQ(RecordsOf(8), (std::vector<Record>{{0, 1, 30, 205}, {12, 1, 30, 205}}));
  EXPECT_EQ(RecordsOf(0)[0].volume, 200);
  PressKey(Qt::Key_F12);  // Current Track: Volume Down, no selection, the whole song
  // Volume falls by 5 to 195, and the key is still 41 because the transpose above has not been
  // undone yet.
  EXPECT_EQ(RecordsOf(0), (std::vector<Record>{{0, 1, 41, 195}, {4, 1, 41, 195}, {8, 1, 41, 195}}));
  // Three commands, three steps back to the start.
  for (int i = 0; i < 3; ++i) PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(RecordsOf(0)[0], (Record{0, 1, 40, 200}));
  EXPECT_EQ(RecordsOf(8)[0], (Record{0, 1, 30, 200}));
  EXPECT_FALSE(MenuEnabled(CMD_UNDO));
}

TEST_F(EditCommandTest, RefusedWhilePlaying) {
  // With a selection in place the commands have something to work on, so it is the playing that
  // refuses them.
  PressKey(Qt::Key_A, Qt::ControlModifier);
  Player()->Button(CMD_PLAYER_PLAY)->click();
  ASSERT_TRUE(TheTransport().playing);
  const int32_t steps_before = TheSong().undo_index;
  PressKey(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  PressKey(Qt::Key_3, Qt::ControlModifier);  // Note Volume: add events with a linear fade
  OnCommand(CMD_INCREASE_TO_2X);             // Increase to 2x
  Player()->Button(CMD_PLAYER_STOP)->click();
  EXPECT_EQ(RecordsOf(0), (std::vector<Record>{{0, 1, 40, 200}, {4, 1, 40, 200}, {8, 1, 40, 200}}));
  EXPECT_EQ(TheSong().info.steps_per_beat, 4);
  EXPECT_EQ(TheSong().undo_index, steps_before);
  EXPECT_EQ(Main()->windowTitle(), "Untitled - Kantiva 3");
}

TEST_F(EditCommandTest, NoteVolumeCurveOnASelectionLeavesTheRestAlone) {
  PlaceNotes(2, {0, 1, 2, 3, 4, 9}, 60, 200);
  SelectTrack(2);
  TheSelection().sel_track = 2;
  TheSelection().sel_all_tracks = 0;
  TheSelection().sel_start() = 0;
  // The end step belongs to the selection: the notes at 0 to 4 are inside, the one at 9 is
  // outside.
  TheSelection().sel_end() = 4;
  Choose(NoteVolumeItem(2));  // Note Volume (1): Fade Out (linear)
  std::vector<int> volumes;
  for (const Record& r : RecordsOf(2)) volumes.push_back(r.volume);
  // Five selected notes fall by a fifth of 200 each: 200, 160, 120, 80, 40. The note at 9 keeps
  // 200.
  EXPECT_EQ(volumes, (std::vector<int>{200, 160, 120, 80, 40, 200}));
  EXPECT_EQ(RecordsOf(0)[0].volume, 200);
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  // Index 4 is the last faded note, which goes from 40 back to 200.
  EXPECT_EQ(RecordsOf(2)[4].volume, 200);
}

TEST_F(EditCommandTest, VolumeEventsAddedByCtrlTwoAndClearedByCtrlZero) {
  TheSong().info.tracks[0].first->length = 4;  // the note at 0 now covers steps 1 .. 3
  PressKey(Qt::Key_2, Qt::ControlModifier);    // events on each step after a head, slow fade
  std::vector<int32_t> steps;
  for (const Record& r : RecordsOf(0)) steps.push_back(r.x);
  // Only the lengthened note has steps after its head, so it gains events at 1, 2 and 3; the notes
  // at 4 and 8 are one step long and gain none.
  EXPECT_EQ(steps, (std::vector<int32_t>{0, 1, 2, 3, 4, 8}));
  PressKey(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(RecordsOf(0).size(), 3u);
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  // The undo takes back the clearing alone, so the three notes and their three events are there
  // again.
  EXPECT_EQ(RecordsOf(0).size(), 6u);
}

TEST_F(EditCommandTest, IncreaseResolutionResetsTheViewAndShowsTheNewWait) {
  // Scrolled away from 0 first, so that the reset to 0 can be seen.
  SetScrollX(32);
  const int32_t steps_before = TheSong().undo_index;
  Choose(CMD_INCREASE_TO_2X);  // Increase to 2x
  EXPECT_EQ(TheSong().info.steps_per_beat, 8);
  // Twice the steps per beat, 4 to 8, at half the wait, 128 to 64, keeps the tempo.
  EXPECT_EQ(TheSong().info.wait, 64);
  EXPECT_EQ(Tracks()->WaitText(), "64");
  EXPECT_EQ(TheView().view_scroll.scroll_x, 0);
  // Positions double, 12 to 24, but the length stays one step.
  EXPECT_EQ(RecordsOf(8), (std::vector<Record>{{0, 1, 30, 200}, {24, 1, 30, 200}}));
  EXPECT_EQ(TheSong().undo_index, steps_before + 1);
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(TheSong().info.steps_per_beat, 4);
  EXPECT_EQ(Tracks()->WaitText(), "128");
  EXPECT_EQ(RecordsOf(8), (std::vector<Record>{{0, 1, 30, 200}, {12, 1, 30, 200}}));
}

TEST_F(EditCommandTest, OnlyTheItemsWithoutTheirTargetsStayGreyed) {
  for (int command : {CMD_PAN_RIGHT, CMD_PAN_INVERT, CMD_VOLUME_SCALE_DOWN, CMD_DRUM_VOLUME_DOWN,
                      CMD_INCREASE_TO_2X, CMD_REDUCE_TO_THIRD, NoteVolumeItem(0),
                      NoteVolumeItem(12), VolumeEventsItem(0), VolumeEventsItem(12),
                      CMD_CLEAR_VOLUME_EVENTS, CMD_COPY, CMD_BULK_COPY, CMD_DELETE, CMD_EDIT_PAN,
                      CMD_EDIT_TRANSPOSE, CMD_EDIT_VOLUME, CMD_SWAP_TRACKS, CMD_DEFAULT_PAN_VOLUME})
    EXPECT_TRUE(MenuEnabled(command)) << command;
  // The items from 13 on stand for empty places in the menu, where 0 and 12 above are real ones.
  for (int command : {NoteVolumeItem(13), NoteVolumeItem(17), VolumeEventsItem(13),
                      VolumeEventsItem(17)})  // "(none)"
    EXPECT_FALSE(MenuEnabled(command)) << command;
}

}  // namespace
