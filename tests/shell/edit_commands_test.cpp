#include "edit/edit_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "edit/apply_to_tracks.h"
#include "sound/transport.h"
#include "edit/selection.h"
#include "shell/accelerators.h"
#include "shell/command_table.h"
#include "shell/menu_bar.h"
#include "../edit/edit_fixture.h"

namespace {

// The Operations rows (the edits below the volume shapes' op codes).
std::vector<const CommandRow*> OperationRows() {
  std::vector<const CommandRow*> rows;
  for (const CommandRow& row : CommandTable()) {
    if (row.operation && row.operation->op < OP_FIRST_CURVE) rows.push_back(&row);
  }
  return rows;
}

const TrackOperation* FindOperationCommand(int number) {
  const CommandRow* row = FindCommand(number);
  if (row == nullptr || !row->operation || row->operation->op >= OP_FIRST_CURVE) return nullptr;
  return &*row->operation;
}

// The op of a Note Volume row, which always runs once on the current track.
int NoteVolumeOp(int number) {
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
  struct Row {
    int command, key, amount, which, op;
  };
  const Row rows[] = {
      {40049, 40096, 1, -4, 2},    {40050, 40095, -1, -4, 2},   {40250, 40267, 254, -4, 2},
      {40051, 40066, 5, -4, 1},    {40057, 40067, -5, -4, 1},   {40182, 40183, 144, -4, 10},
      {40181, 40184, 112, -4, 10}, {40053, 40097, 1, -4, 0},    {40054, 40098, -1, -4, 0},
      {40055, 40186, 12, -4, 0},   {40056, 40185, -12, -4, 0},  {40059, 0, 1, -1, 2},
      {40058, 0, -1, -1, 2},       {40060, 40068, 5, -1, 1},    {40061, 40069, -5, -1, 1},
      {40062, 40141, 1, -1, 0},    {40063, 40142, -1, -1, 0},   {40064, 40070, 5, -2, 1},
      {40065, 40071, -5, -2, 1},
  };
  EXPECT_EQ(OperationRows().size(), std::size(rows));
  for (const Row& row : rows) {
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
  EXPECT_EQ(FindOperationCommand(0), nullptr);
  EXPECT_EQ(FindOperationCommand(40145), nullptr);
}

TEST(EditCommandsTest, NoteVolumeOps) {
  const std::pair<int, int> cases[] = {
      {40191, 65}, {40199, 73}, {40200, 74}, {40203, 77}, {40208, 82}, {40211, 85},
      {40219, 93}, {40220, 94}, {40223, 97}, {40228, 102}, {40230, 104}, {40241, 85},
      {40249, 93}, {40270, 94}, {40273, 97}, {40240, 104}, {40190, -1}, {40210, -1},
      {40209, -1}, {40250, -1}, {40274, -1}, {40049, -1},
  };
  for (auto [command, op] : cases) EXPECT_EQ(NoteVolumeOp(command), op) << command;
}

const MenuEntry& TopLevel(const char* title) {
  for (const MenuEntry& entry : MainMenuBar()) {
    if (std::string(entry.text) == title) return entry;
  }
  ADD_FAILURE() << "no menu " << title;
  static const MenuEntry none;
  return none;
}

void CollectItems(const MenuEntry& popup, std::vector<const MenuEntry*>& out) {
  for (const MenuEntry& entry : popup.items) {
    if (entry.kind == MenuEntryKind::Item) out.push_back(&entry);
    if (entry.kind == MenuEntryKind::Popup) CollectItems(entry, out);
  }
}

bool Dispatched(int command) {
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
      if (item->inactive || item->command == 1) {
        EXPECT_FALSE(Dispatched(item->command)) << item->text;
      } else if (item->greyed) {
        EXPECT_STREQ(item->text + 7, "(none)");
        EXPECT_GE(NoteVolumeOp(item->command), 0) << item->command;
      } else {
        EXPECT_TRUE(Dispatched(item->command)) << item->text;
      }
    }
  }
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
  for (int command = 40240; command <= 40279; ++command) {
    if (!shortcuts.count(command)) continue;
    const bool shapes = command <= 40249 || (command >= 40270 && command <= 40273);
    EXPECT_EQ(NoteVolumeOp(command) >= 0, shapes) << command;
  }
}

TEST(EditCommandsTest, ResolutionCommands) {
  const ResolutionChange* c = FindResolutionCommand(40093);
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->increase);
  EXPECT_EQ(c->factor, 2);
  EXPECT_EQ(FindResolutionCommand(40092)->factor, 3);
  EXPECT_TRUE(FindResolutionCommand(40092)->increase);
  EXPECT_EQ(FindResolutionCommand(40265), nullptr);
}

}  // namespace

namespace {

// Runs the row's own handler, past the routing, so that the edit guard alone
// keeps the song still while playing. False when the number is no song edit.
bool RunEditCommand(int number) {
  const CommandRow* row = FindCommand(number);
  if (row == nullptr || !(row->operation || row->resolution)) return false;
  row->run();
  return true;
}

// The commands run on the program's song, each as one undo step.
class RunEditCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    song.ClearHistory();
    song.Reset();
    song.SetHost(&host);
    sel_track = NO_SELECTION;
    TheTransport().playing = false;
    FillTrack(song, 0, {TestRecord{8, 4, 40, 200, 6}});
  }
  void TearDown() override {
    EXPECT_TRUE(SongListsAreValid(song));
    song.SetHost(nullptr);
    song.ClearHistory();
    song.Reset();
    TheTransport().playing = false;
  }
  Song& song = TheSong();
  RecordingHost host;
};

TEST_F(RunEditCommandTest, EachKindOfCommandIsOneUndoStep) {
  EXPECT_TRUE(RunEditCommand(40053));  // Transpose Up
  EXPECT_EQ(song.info.tracks[0].first->key, 41);
  EXPECT_TRUE(RunEditCommand(40241));  // Ctrl+1: events and the very slow fade
  EXPECT_EQ(TrackSteps(song, 0), (std::vector<int32_t>{8, 9, 10, 11}));
  EXPECT_TRUE(RunEditCommand(40091));  // Increase to 2x
  EXPECT_EQ(TrackSteps(song, 0), (std::vector<int32_t>{16, 18, 20, 22}));
  EXPECT_EQ(host.wait_shown, 64);
  EXPECT_TRUE(SongListsAreValid(song));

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
  EXPECT_TRUE(RunEditCommand(40093));
  EXPECT_TRUE(RunEditCommand(40051));
  EXPECT_FALSE(song.can_undo);
  EXPECT_EQ(song.info.steps_per_beat, 4);
  TheTransport().playing = false;
  EXPECT_FALSE(RunEditCommand(40011));  // New
  EXPECT_FALSE(RunEditCommand(40190));  // a label
  EXPECT_FALSE(RunEditCommand(1));      // the empty item
  EXPECT_FALSE(song.can_undo);
}

}  // namespace
