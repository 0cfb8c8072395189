/*
 * Checks the static tables behind the menu bar and the keyboard: the order, texts and states of
 * menu entries, and the command each key press turns into. Keys go through two separate lookups.
 * TranslateAccelerator matches a key together with its modifiers, while TranslateRollKey sees the
 * key alone, and both answer 0 when they have no command. The tests hold the two apart for keys
 * such as F5, keypad 0 and plain Left, which the first must leave to the second.
 */
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "shell/accelerators.h"
#include "shell/command_ids.h"
#include "shell/menu_bar.h"

namespace {

// The whole list is compared at once, so an added, dropped or moved entry fails here. Positions
// matter because other checks index the bar directly: 5 is the divider and 6 is Operations.
TEST(MenuBar, TopLevelEntriesInOrder) {
  std::vector<std::string> texts;
  for (const MenuEntry& entry : MainMenuBar()) texts.push_back(entry.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"&File", "&Song Configuration", "&Edit",
                                             "Note Volume (&1)", "Note Volume (&2)", "|",
                                             "&Operations", "&Preferences", "&Help"}));
  EXPECT_TRUE(MainMenuBar()[5].greyed);
  EXPECT_EQ(MainMenuBar()[5].command, CMD_MENU_DIVIDER);
}

// Each case is looked up by command number, not by position, so items may move between menus
// without failing here. Greyed and inactive are separate states: the labels are inactive but not
// greyed, while Undo and Redo start greyed but not inactive.
TEST(MenuBar, ItemsCarryTheirTextsNumbersAndStates) {
  struct Case {
    int command;
    const char* text;
    bool greyed;
    bool inactive;
  };
  const Case cases[] = {
      {CMD_NEW, "&New\tCtrl+Alt+I", false, false},
      {CMD_SAVE_AS, "Save &As...\tCtrl+Shift+S", false, false},
      {CMD_EXPORT_LABEL, "Export", false, true},
      {CMD_RECENT_FILES_LABEL, "Recent Files", false, true},
      {RecentFileItem(9), "  0", false, false},
      {CMD_SONG_PROPERTIES, "Song &Properties...\tF2", false, false},
      {CMD_UNDO, "&Undo\tCtrl+Z", true, false},
      {CMD_REDO, "&Redo\tCtrl+Y", true, false},
      {NoteVolumeItem(13), "  (&5) (none)", true, false},
      {VolumeEventsItem(17), "  (&9) (none)", true, false},
      {CMD_CLEAR_VOLUME_EVENTS, "Clear Volume Events\tCtrl+0", false, false},
      {CMD_VOLUME_SCALE_UP, "  Volume &Up (12.5%)\tShift+Ctrl+F11", false, false},
      {CMD_RESOLUTION_LABEL, "Note: Will remove notes that won't fit into new resolution", false,
       true},
      {CMD_TOGGLE_COPY_BAR, "  Toggle &Edit Toolbar\tF9", false, false},
      {CMD_CLEAR_RECENT_FILES, "&Clear Recent Files", false, false},
      {CMD_ABOUT, "&About Kantiva", false, false},
  };
  for (const Case& c : cases) {
    const MenuEntry* entry = FindMenuEntry(c.command);
    // Stops before the entry is dereferenced when a command has no menu item; the cases after it
    // are then not run.
    ASSERT_NE(entry, nullptr) << c.command;
    EXPECT_STREQ(entry->text, c.text) << c.command;
    EXPECT_EQ(entry->greyed, c.greyed) << c.command;
    EXPECT_EQ(entry->inactive, c.inactive) << c.command;
  }
}

// These references outlive the calls that yield them, so MainMenuBar has to hand out a lasting
// table. The popup must stay the last item of Operations, since it is reached through back().
TEST(MenuBar, ChangeResolutionPopupHoldsTheEmptyItemOne) {
  const MenuEntry& operations = MainMenuBar()[6];
  const MenuEntry& resolution = operations.items.back();
  ASSERT_EQ(resolution.kind, MenuEntryKind::Popup);
  EXPECT_STREQ(resolution.text, "&Change Resolution");
  // The size has to be settled before item 3 is read, or a shorter popup would be indexed past its
  // end.
  ASSERT_EQ(resolution.items.size(), 6u);
  EXPECT_EQ(resolution.items[3].command, CMD_RESOLUTION_EMPTY_ITEM);
  EXPECT_STREQ(resolution.items[3].text, "");
}

TEST(Shortcuts, KeysGiveTheirCommands) {
  struct Case {
    int key;
    unsigned modifiers;
    int command;
  };
  const Case cases[] = {
      {'Z', MOD_CTRL, CMD_UNDO_KEY},
      {'Y', MOD_CTRL, CMD_REDO_KEY},
      {KEY_F1 + 6, 0, CMD_ZOOM_IN_KEY},
      {KEY_F1 + 7, 0, CMD_ZOOM_OUT_KEY},
      {'3', 0, SelectTrackKey(2)},
      {'3', MOD_SHIFT, MuteTrackKey(2)},
      {'I', 0, SelectTrackKey(15)},
      {'I', MOD_SHIFT, MuteTrackKey(15)},
      {'I', MOD_CTRL | MOD_ALT, CMD_NEW_KEY},
      {KEY_HOME, MOD_CTRL | MOD_SHIFT, CMD_OPEN_FIRST_RECENT_KEY},
      {KEY_SPACE, 0, CMD_SPACE_KEY},
      {KEY_F1 + 8, 0, CMD_TOGGLE_COPY_BAR_KEY},
      {KEY_NUMPAD0 + 1, 0, KeypadDigitKey(1, KEYPAD_PLAIN)},
      {KEY_NUMPAD0 + 1, MOD_CTRL, KeypadDigitKey(1, KEYPAD_CTRL)},
      {KEY_NUMPAD0 + 6, MOD_CTRL | MOD_SHIFT, KeypadDigitKey(6, KEYPAD_CTRL_SHIFT)},
      {KEY_DECIMAL, 0, CMD_CLEAR_STATUS_DECIMAL_KEY},
      {KEY_ESCAPE, 0, CMD_CLEAR_STATUS_ESCAPE_KEY},
      {'0', MOD_CTRL, CtrlDigitKey(0)},
      {'9', MOD_CTRL, CtrlDigitKey(9)},
      {'3', MOD_CTRL | MOD_ALT, CtrlAltDigitKey(3)},
      {'9', MOD_CTRL | MOD_ALT, CtrlAltDigitKey(9)},
      {KEY_RIGHT, MOD_ALT, CMD_PLAY_KEY},
      {KEY_LEFT, MOD_CTRL, CMD_START_CTRL_KEY},
      {KEY_F1 + 9, MOD_CTRL | MOD_ALT, CMD_CLICK_TO_EXTEND_KEY},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TranslateAccelerator(c.key, c.modifiers), c.command) << c.key << "/" << c.modifiers;
}

// Modifiers must match exactly: Ctrl+Z is listed, yet Ctrl+Alt+Z gives 0 instead of falling back
// to undo. Left is listed with Ctrl, so without it the answer is 0 as well.
TEST(Shortcuts, UnlistedKeysAndExtraModifiersGiveNothing) {
  EXPECT_EQ(TranslateAccelerator(KEY_F1 + 4, 0), 0);   // F5 is the view's own key
  EXPECT_EQ(TranslateAccelerator(KEY_NUMPAD0, 0), 0);  // so is keypad 0
  EXPECT_EQ(TranslateAccelerator('Z', MOD_CTRL | MOD_ALT), 0);
  EXPECT_EQ(TranslateAccelerator(KEY_LEFT, 0), 0);
}

TEST(Shortcuts, TheRollsOwnKeysGiveTheirCommands) {
  struct Case {
    int key;
    int command;
  };
  const Case cases[] = {
      {KEY_F1 + 4, CMD_PLAY_OR_STOP},
      {KEY_NUMPAD0, CMD_PLAY_OR_STOP_KEYPAD},
      {KEY_PAGE_UP, CMD_SCROLL_OCTAVE_UP},
      {KEY_PAGE_DOWN, CMD_SCROLL_OCTAVE_DOWN},
      {KEY_LEFT, CMD_SCROLL_LEFT},
      {KEY_UP, CMD_SCROLL_UP},
      {KEY_RIGHT, CMD_SCROLL_RIGHT},
      {KEY_DOWN, CMD_SCROLL_DOWN},
      {KEY_F1 + 5, 0},
      {'A', 0},
      {'Z', 0},
      {KEY_TAB, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateRollKey(c.key), c.command) << c.key;
}

// Key and modifiers together form the identity, so '3' and Shift+3 may both be listed. Inserting a
// pair already in the set returns false in second, which names the duplicate in the failure.
TEST(Shortcuts, EveryKeyHasOneMeaning) {
  std::set<std::pair<int, unsigned>> seen;
  for (const Accelerator& entry : AcceleratorTable())
    EXPECT_TRUE(seen.insert({entry.key, entry.modifiers}).second)
        << entry.key << "/" << entry.modifiers;
}

}  // namespace
