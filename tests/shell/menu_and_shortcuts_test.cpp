#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "shell/accelerators.h"
#include "shell/command_ids.h"
#include "shell/menu_bar.h"

namespace {

TEST(MenuBar, TopLevelEntriesInOrder) {
  std::vector<std::string> texts;
  for (const MenuEntry& entry : MainMenuBar()) texts.push_back(entry.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"&File", "&Song Configuration", "&Edit",
                                             "Note Volume (&1)", "Note Volume (&2)", "|",
                                             "&Operations", "&Preferences", "&Help"}));
  EXPECT_TRUE(MainMenuBar()[5].greyed);
  EXPECT_EQ(MainMenuBar()[5].command, 40254);
}

TEST(MenuBar, ItemsCarryTheirTextsNumbersAndStates) {
  struct Case {
    int command;
    const char* text;
    bool greyed;
    bool inactive;
  };
  const Case cases[] = {
      {40011, "&New\tCtrl+Alt+I", false, false},
      {40006, "Save &As...\tCtrl+Shift+S", false, false},
      {40262, "Export", false, true},
      {40135, "Recent Files", false, true},
      {40133, "  0", false, false},
      {1002, "Song &Properties...\tF2", false, false},
      {40106, "&Undo\tCtrl+Z", true, false},
      {40108, "&Redo\tCtrl+Y", true, false},
      {40204, "  (&5) (none)", true, false},
      {40228, "  (&9) (none)", true, false},
      {40230, "Clear Volume Events\tCtrl+0", false, false},
      {40182, "  Volume &Up (12.5%)\tShift+Ctrl+F11", false, false},
      {40265, "Note: Will remove notes that won't fit into new resolution", false, true},
      {40104, "  Toggle &Edit Toolbar\tF9", false, false},
      {40134, "&Clear Recent Files", false, false},
      {40018, "&About Kantiva", false, false},
  };
  for (const Case& c : cases) {
    const MenuEntry* entry = FindMenuEntry(c.command);
    ASSERT_NE(entry, nullptr) << c.command;
    EXPECT_STREQ(entry->text, c.text) << c.command;
    EXPECT_EQ(entry->greyed, c.greyed) << c.command;
    EXPECT_EQ(entry->inactive, c.inactive) << c.command;
  }
}

TEST(MenuBar, ChangeResolutionPopupHoldsTheEmptyItemOne) {
  const MenuEntry& operations = MainMenuBar()[6];
  const MenuEntry& resolution = operations.items.back();
  ASSERT_EQ(resolution.kind, MenuEntryKind::Popup);
  EXPECT_STREQ(resolution.text, "&Change Resolution");
  ASSERT_EQ(resolution.items.size(), 6u);
  EXPECT_EQ(resolution.items[3].command, 1);
  EXPECT_STREQ(resolution.items[3].text, "");
}

TEST(Shortcuts, KeysGiveTheirCommands) {
  struct Case {
    int key;
    unsigned modifiers;
    int command;
  };
  const Case cases[] = {
      {'Z', MOD_CTRL, 40107},         {'Y', MOD_CTRL, 40109},
      {KEY_F1 + 6, 0, 40284},         {KEY_F1 + 7, 0, 40285},
      {'3', 0, 40030},                {'3', MOD_SHIFT, 40077},
      {'I', 0, 40043},                {'I', MOD_SHIFT, 40090},
      {'I', MOD_CTRL | MOD_ALT, 40266}, {KEY_HOME, MOD_CTRL | MOD_SHIFT, 40137},
      {KEY_SPACE, 0, 40136},          {KEY_F1 + 8, 0, 40105},
      {KEY_NUMPAD0 + 1, 0, 40148},    {KEY_NUMPAD0 + 1, MOD_CTRL, 40150},
      {KEY_NUMPAD0 + 6, MOD_CTRL | MOD_SHIFT, 40171}, {KEY_DECIMAL, 0, 40172},
      {KEY_ESCAPE, 0, 40178},         {'0', MOD_CTRL, 40240},
      {'9', MOD_CTRL, 40249},         {'3', MOD_CTRL | MOD_ALT, 40273},
      {'9', MOD_CTRL | MOD_ALT, 40279}, {KEY_RIGHT, MOD_ALT, 40101},
      {KEY_LEFT, MOD_CTRL, 40123},    {KEY_F1 + 9, MOD_CTRL | MOD_ALT, 40288},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TranslateAccelerator(c.key, c.modifiers), c.command) << c.key << "/" << c.modifiers;
}

TEST(Shortcuts, UnlistedKeysAndExtraModifiersGiveNothing) {
  EXPECT_EQ(TranslateAccelerator(KEY_F1 + 4, 0), 0);       // F5 is the view's own key
  EXPECT_EQ(TranslateAccelerator(KEY_NUMPAD0, 0), 0);      // so is keypad 0
  EXPECT_EQ(TranslateAccelerator('Z', MOD_CTRL | MOD_ALT), 0);
  EXPECT_EQ(TranslateAccelerator(KEY_LEFT, 0), 0);
}

TEST(Shortcuts, TheRollsOwnKeysGiveTheirCommands) {
  struct Case {
    int key;
    int command;
  };
  const Case cases[] = {
      {KEY_F1 + 4, CMD_PLAY_OR_STOP},      {KEY_NUMPAD0, CMD_PLAY_OR_STOP_KEYPAD},
      {KEY_PAGE_UP, CMD_SCROLL_OCTAVE_UP}, {KEY_PAGE_DOWN, CMD_SCROLL_OCTAVE_DOWN},
      {KEY_LEFT, CMD_SCROLL_LEFT},         {KEY_UP, CMD_SCROLL_UP},
      {KEY_RIGHT, CMD_SCROLL_RIGHT},       {KEY_DOWN, CMD_SCROLL_DOWN},
      {KEY_F1 + 5, 0},                     {'A', 0},
      {'Z', 0},                            {KEY_TAB, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateRollKey(c.key), c.command) << c.key;
}

TEST(Shortcuts, EveryKeyHasOneMeaning) {
  std::set<std::pair<int, unsigned>> seen;
  for (const Accelerator& entry : AcceleratorTable())
    EXPECT_TRUE(seen.insert({entry.key, entry.modifiers}).second)
        << entry.key << "/" << entry.modifiers;
}

}  // namespace
