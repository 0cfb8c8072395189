/*
 * Checks that the command table, the menus and the shortcuts agree about the editing commands,
 * then runs some of them on a song. The lookup helpers split the table's operations at
 * OP_FIRST_CURVE: codes below it are the Operations edits, codes from it on shape volumes, and
 * resolution changes are held apart. The first tests only read the tables. RunEditCommandTest
 * calls the rows' handlers on the program's song and follows the notes and the undo steps.
 */
#include "edit/edit_commands.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../edit/edit_fixture.h"
#include "edit/apply_to_tracks.h"
#include "shell/accelerators.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/menu_bar.h"
#include "shell/program_context.h"
#include "sound/transport.h"

namespace {

// The Operations rows (the edits below the volume shapes' op codes).
std::vector<const CommandRow*> OperationRows() {
  std::vector<const CommandRow*> rows;
  for (const CommandRow& row : CommandTable()) {
    if (row.operation && row.operation->op < OP_FIRST_CURVE) rows.push_back(&row);
  }
  return rows;
}

// FindCommand takes a menu id or the number a shortcut sends, so both lead to the same row. The
// result points into that row; it is null for an unknown number, a row without an operation, or a
// volume shape.
const TrackOperation* FindOperationCommand(int number) {
  const CommandRow* row = FindCommand(number);
  if (row == nullptr || !row->operation || row->operation->op >= OP_FIRST_CURVE) return nullptr;
  return &*row->operation;
}

// The op of a Note Volume row, which always runs once on the current track.
int NoteVolumeOp(int number) {
  // Gives -1 for whatever is not a volume shape. The two checks do not stop the caller: a row with
  // a wrong amount or track is reported and its op is still returned.
  const CommandRow* row = FindCommand(number);
  if (row == nullptr || !row->operation || row->operation->op < OP_FIRST_CURVE) return -1;
  EXPECT_EQ(row->operation->amount, 1) << number;
  EXPECT_EQ(row->operation->which, CURRENT_TRACK) << number;
  return row->operation->op;
}

const ResolutionChange* FindResolutionCommand(int number) {
  const CommandRow* row = FindCommand(number);
  return row != nullptr && row->resolution ? &*row->resolution : nullptr;
}

TEST(EditCommandsTest, OperationsMenuRows) {
  // A key of 0 means that the command has no shortcut, and the loop below skips it.
  struct Row {
    int command, key, amount, which, op;
  };
  const Row rows[] = {
      {CMD_PAN_RIGHT, CMD_PAN_RIGHT_KEY, 1, -4, 2},
      {CMD_PAN_LEFT, CMD_PAN_LEFT_KEY, -1, -4, 2},
      {CMD_PAN_INVERT, CMD_PAN_INVERT_KEY, 254, -4, 2},
      {CMD_VOLUME_UP, CMD_VOLUME_UP_KEY, 5, -4, 1},
      {CMD_VOLUME_DOWN, CMD_VOLUME_DOWN_KEY, -5, -4, 1},
      {CMD_VOLUME_SCALE_UP, CMD_VOLUME_SCALE_UP_KEY, 144, -4, 10},
      {CMD_VOLUME_SCALE_DOWN, CMD_VOLUME_SCALE_DOWN_KEY, 112, -4, 10},
      {CMD_TRANSPOSE_UP, CMD_TRANSPOSE_UP_KEY, 1, -4, 0},
      {CMD_TRANSPOSE_DOWN, CMD_TRANSPOSE_DOWN_KEY, -1, -4, 0},
      {CMD_TRANSPOSE_OCTAVE_UP, CMD_TRANSPOSE_OCTAVE_UP_KEY, 12, -4, 0},
      {CMD_TRANSPOSE_OCTAVE_DOWN, CMD_TRANSPOSE_OCTAVE_DOWN_KEY, -12, -4, 0},
      {CMD_MELODY_PAN_RIGHT, 0, 1, -1, 2},
      {CMD_MELODY_PAN_LEFT, 0, -1, -1, 2},
      {CMD_MELODY_VOLUME_UP, CMD_MELODY_VOLUME_UP_KEY, 5, -1, 1},
      {CMD_MELODY_VOLUME_DOWN, CMD_MELODY_VOLUME_DOWN_KEY, -5, -1, 1},
      {CMD_MELODY_TRANSPOSE_UP, CMD_MELODY_TRANSPOSE_UP_KEY, 1, -1, 0},
      {CMD_MELODY_TRANSPOSE_DOWN, CMD_MELODY_TRANSPOSE_DOWN_KEY, -1, -1, 0},
      {CMD_DRUM_VOLUME_UP, CMD_DRUM_VOLUME_UP_KEY, 5, -2, 1},
      {CMD_DRUM_VOLUME_DOWN, CMD_DRUM_VOLUME_DOWN_KEY, -5, -2, 1},
  };
  // Catches a row that was added to the command table but not here; the loop alone would only find
  // missing or changed ones.
  EXPECT_EQ(OperationRows().size(), std::size(rows));
  for (const Row& row : rows) {
    // The menu id and the shortcut's number must give the same row: CMD_VOLUME_UP and
    // CMD_VOLUME_UP_KEY both find amount 5 and op 1.
    for (int number : {row.command, row.key}) {
      if (number == 0) continue;
      const TrackOperation* c = FindOperationCommand(number);
      ASSERT_NE(c, nullptr) << number;
      EXPECT_EQ(FindCommand(number)->id, row.command);
      EXPECT_EQ(FindCommand(number)->shortcut.sends, row.key);
      EXPECT_EQ(c->amount, row.amount) << number;
      EXPECT_EQ(c->which, row.which) << number;
      EXPECT_EQ(c->op, row.op) << number;
    }
  }
  // Rows without a shortcut carry 0 as the number they send, so a search for 0 must not match one
  // of them.
  EXPECT_EQ(FindOperationCommand(0), nullptr);
  EXPECT_EQ(FindOperationCommand(CMD_CURRENT_TRACK_LABEL), nullptr);
}

TEST(EditCommandsTest, NoteVolumeOps) {
  // Item n of the first group has op 65 + n and item n of the second 85 + n, with n from 0 to 17.
  // Ctrl+1 to Ctrl+9 reach 85 to 93, Ctrl+Alt+0 to Ctrl+Alt+3 go on with 94 to 97, and Ctrl+0 is
  // the clearing command, 104. The rows with -1 are labels, pan commands and numbers just past a
  // range.
  const std::pair<int, int> cases[] = {
      {NoteVolumeItem(0), 65},     {NoteVolumeItem(8), 73},        {NoteVolumeItem(9), 74},
      {NoteVolumeItem(12), 77},    {NoteVolumeItem(17), 82},       {VolumeEventsItem(0), 85},
      {VolumeEventsItem(8), 93},   {VolumeEventsItem(9), 94},      {VolumeEventsItem(12), 97},
      {VolumeEventsItem(17), 102}, {CMD_CLEAR_VOLUME_EVENTS, 104}, {CtrlDigitKey(1), 85},
      {CtrlDigitKey(9), 93},       {CtrlAltDigitKey(0), 94},       {CtrlAltDigitKey(3), 97},
      {CtrlDigitKey(0), 104},      {CMD_NOTE_VOLUME_LABEL, -1},    {CMD_VOLUME_EVENTS_LABEL, -1},
      {NoteVolumeItem(18), -1},    {CMD_PAN_INVERT, -1},           {CtrlAltDigitKey(4), -1},
      {CMD_PAN_RIGHT, -1},
  };
  for (auto [command, op] : cases) EXPECT_EQ(NoteVolumeOp(command), op) << command;
}

// A missing title fails the test but still returns a valid, empty entry, static so that the
// reference outlives the call. The caller then finds no items and goes on to the next menu.
const MenuEntry& TopLevel(const char* title) {
  for (const MenuEntry& entry : MainMenuBar()) {
    if (std::string(entry.text) == title) return entry;
  }
  ADD_FAILURE() << "no menu " << title;
  static const MenuEntry none;
  return none;
}

// Walks nested popups depth first and leaves out entries that are neither items nor popups. The
// collected pointers refer to the menu's own entries and are good only while those exist.
void CollectItems(const MenuEntry& popup, std::vector<const MenuEntry*>& out) {
  for (const MenuEntry& entry : popup.items) {
    if (entry.kind == MenuEntryKind::Item) out.push_back(&entry);
    if (entry.kind == MenuEntryKind::Popup) CollectItems(entry, out);
  }
}

bool Dispatched(int command) {
  // The volume op needs the comparison because its "not found" is -1, which would count as true.
  return FindOperationCommand(command) || NoteVolumeOp(command) >= 0 ||
         FindResolutionCommand(command);
}

// The shell builds the menus; every item that can be chosen there must lead
// to an operation here, and every operation must be reachable.
TEST(EditCommandsTest, EveryMenuItemIsDispatchedAndEveryCommandIsInTheMenu) {
  std::set<int> in_menu;
  for (const char* title : {"Note Volume (&1)", "Note Volume (&2)", "&Operations"}) {
    std::vector<const MenuEntry*> items;
    CollectItems(TopLevel(title), items);
    for (const MenuEntry* item : items) {
      in_menu.insert(item->command);
      // Three kinds of item: inactive ones and the empty resolution item must lead nowhere, greyed
      // ones must still have a volume op behind them, and the others must be dispatched.
      if (item->inactive || item->command == CMD_RESOLUTION_EMPTY_ITEM) {
        EXPECT_FALSE(Dispatched(item->command)) << item->text;
      } else if (item->greyed) {
        // Skips the first seven characters of the item's text, so a greyed text has to be at least
        // that long and continue with "(none)".
        EXPECT_STREQ(item->text + 7, "(none)");
        EXPECT_GE(NoteVolumeOp(item->command), 0) << item->command;
      } else {
        EXPECT_TRUE(Dispatched(item->command)) << item->text;
      }
    }
  }
  // The opposite direction: a table row with an edit behind it must appear in one of the three
  // menus collected above.
  for (const CommandRow& c : CommandTable()) {
    if (c.operation || c.resolution) {
      EXPECT_TRUE(in_menu.count(c.id)) << c.id;
    }
  }
}

TEST(EditCommandsTest, EveryShortcutOfTheseCommandsIsDispatched) {
  std::set<int> shortcuts;
  for (const Accelerator& a : AcceleratorTable()) shortcuts.insert(a.command);
  for (const CommandRow* c : OperationRows()) {
    if (c->shortcut.sends != 0) {
      EXPECT_TRUE(shortcuts.count(c->shortcut.sends)) << c->shortcut.sends;
    }
  }
  // Ctrl+0 .. Ctrl+9 and Ctrl+Alt+0 .. Ctrl+Alt+3 shape volumes; Ctrl+Alt+4 ..
  // Ctrl+Alt+9 are in the table but do nothing.
  for (int command = CtrlDigitKey(0); command <= CtrlAltDigitKey(9); ++command) {
    if (!shortcuts.count(command)) continue;
    const bool shapes = command <= CtrlDigitKey(9) ||
                        (command >= CtrlAltDigitKey(0) && command <= CtrlAltDigitKey(3));
    EXPECT_EQ(NoteVolumeOp(command) >= 0, shapes) << command;
  }
}

TEST(EditCommandsTest, ResolutionCommands) {
  const ResolutionChange* c = FindResolutionCommand(CMD_REDUCE_TO_HALF);
  // Stops the test here if the row is missing, since the next lines read through the pointer.
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->increase);
  EXPECT_EQ(c->factor, 2);
  EXPECT_EQ(FindResolutionCommand(CMD_INCREASE_TO_3X)->factor, 3);
  EXPECT_TRUE(FindResolutionCommand(CMD_INCREASE_TO_3X)->increase);
  EXPECT_EQ(FindResolutionCommand(CMD_RESOLUTION_LABEL), nullptr);
}

}  // namespace

namespace {

// Runs the row's own handler, past the routing, so that the edit guard alone
// keeps the song still while playing. False when the number is no song edit.
bool RunEditCommand(int number) {
  // True means that the number belongs to a song edit, not that the song changed: a handler held
  // back by the guard during playback still gives true.
  const CommandRow* row = FindCommand(number);
  if (row == nullptr || !(row->operation || row->resolution)) return false;
  row->run();
  return true;
}

// The commands run on the program's song, each as one undo step.
class RunEditCommandTest : public ::testing::Test {
 protected:
  // The context is made fresh before the host is attached and the track filled, so each test
  // starts with one note at step 8 with key 40 and with playback stopped.
  void SetUp() override {
    FreshProgramContext();
    song.SetHost(&host);
    TheTransport().playing = false;
    FillTrack(song, 0, {TestRecord{8, 4, 40, 200, 6}});
  }
  void TearDown() override {
    // The lists are checked first, while they still hold what the test made of them; the Reset
    // below would hide any damage.
    EXPECT_TRUE(SongListsAreValid(song));
    // The song belongs to the program and outlives this fixture, whose host is about to be
    // destroyed, so the link must be cut here.
    song.SetHost(nullptr);
    song.ClearHistory();
    song.Reset();
    TheTransport().playing = false;
  }
  Song& song = TheSong();
  RecordingHost host;
};

TEST_F(RunEditCommandTest, EachKindOfCommandIsOneUndoStep) {
  EXPECT_TRUE(RunEditCommand(CMD_TRANSPOSE_UP));  // Transpose Up
  EXPECT_EQ(song.info.tracks[0].first->key, 41);
  EXPECT_TRUE(RunEditCommand(CtrlDigitKey(1)));  // Ctrl+1: events and the very slow fade
  // The fade needs four steps, so the note at step 8 is joined by entries at 9, 10 and 11.
  EXPECT_EQ(TrackSteps(song, 0), (std::vector<int32_t>{8, 9, 10, 11}));
  EXPECT_TRUE(RunEditCommand(CMD_INCREASE_TO_2X));  // Increase to 2x
  EXPECT_EQ(TrackSteps(song, 0), (std::vector<int32_t>{16, 18, 20, 22}));
  // Twice the steps at half the wait keep the tempo: a new song's 128 becomes 64, while step 8
  // becomes 16 and step 11 becomes 22.
  EXPECT_EQ(host.wait_shown, 64);
  EXPECT_TRUE(SongListsAreValid(song));

  // Undo goes back in reverse order: first the doubled steps, then the fade, then the
  // transposition from 40 to 41. After three there must be nothing left.
  song.Undo();
  EXPECT_EQ(TrackSteps(song, 0), (std::vector<int32_t>{8, 9, 10, 11}));
  song.Undo();
  EXPECT_EQ(TrackSteps(song, 0), std::vector<int32_t>{8});
  song.Undo();
  EXPECT_EQ(song.info.tracks[0].first->key, 40);
  EXPECT_FALSE(song.can_undo);
}

TEST_F(RunEditCommandTest, NothingWhilePlayingAndOtherCommandsAreNotTaken) {
  TheTransport().playing = true;
  // The handlers are called directly here, so the return value is true; the empty history and the
  // unchanged 4 steps per beat show that they did nothing.
  EXPECT_TRUE(RunEditCommand(CMD_REDUCE_TO_HALF));
  EXPECT_TRUE(RunEditCommand(CMD_VOLUME_UP));
  EXPECT_FALSE(song.can_undo);
  EXPECT_EQ(song.info.steps_per_beat, 4);
  TheTransport().playing = false;
  EXPECT_FALSE(RunEditCommand(CMD_NEW));                    // New
  EXPECT_FALSE(RunEditCommand(CMD_NOTE_VOLUME_LABEL));      // a label
  EXPECT_FALSE(RunEditCommand(CMD_RESOLUTION_EMPTY_ITEM));  // the empty item
  EXPECT_FALSE(song.can_undo);
}

}  // namespace
