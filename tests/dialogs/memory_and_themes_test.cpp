/*
 * Checks two dialogs without opening a window. The memory part places records in a reset song and
 * reads the usage rows back. The themes part builds a temporary folder tree, opens the list on it
 * and confirms an item by index. The outcome of that confirmation lands in the global
 * CurrentThemePath, which the fixture therefore clears on both sides of a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs/memory_usage_dialog.h"
#include "dialogs/themes_dialog.h"
#include "support/song_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(MemoryUsage, EveryTrackSumsToItsPool) {
  auto song = MakeResetSong();
  for (const PoolUsageRow& row : MemoryUsageRows(*song)) {
    EXPECT_EQ(row.used, 0) << row.label;
    EXPECT_EQ(row.free, NOTES_PER_TRACK) << row.label;
  }
  PlaceRecord(*song, 0, TestRecord{0, 4, 36});
  PlaceRecord(*song, 0, TestRecord{8, 1, NO_CHANGE, 100});  // a volume event counts as used
  PlaceRecord(*song, 15, TestRecord{3, 1, 40});
  auto rows = MemoryUsageRows(*song);
  EXPECT_EQ(rows[0].label, "1");
  EXPECT_EQ(rows[0].used, 2);
  EXPECT_EQ(rows[15].label, "I");
  EXPECT_EQ(rows[15].used, 1);
  // Used and free must add up to the pool size on each row, also on the tracks that got no
  // records.
  for (const PoolUsageRow& row : rows) EXPECT_EQ(row.used + row.free, 4096) << row.label;
}

class ThemesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/kantiva-themes-XXXXXX";
    folder_ = mkdtemp(pattern);
    fs::create_directories(folder_ + "/themes/Night");
    fs::create_directories(folder_ + "/themes/Paper");
    CurrentThemePath.clear();
  }
  void TearDown() override {
    CurrentThemePath.clear();
    fs::remove_all(folder_);
  }
  // Gives the index of a name, or -2, which no real index can equal.
  int ItemOf(const ThemesList& list, const std::string& name) {
    for (size_t i = 0; i < list.items.size(); ++i) {
      if (list.items[i] == name) return int(i);
    }
    return -2;
  }
  std::string folder_;
};

TEST_F(ThemesDialogTest, ListsTheBuiltInSkinFirstThenEveryThemeFolder) {
  // A plain file beside the folders must not become an item, so the count stays at three: the
  // built-in skin, Night and Paper.
  std::ofstream(folder_ + "/themes/readme.txt") << "not a theme";
  ThemesList list = OpenThemesList(folder_);
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0], "Kantiva 3 (default)");
  EXPECT_NE(ItemOf(list, "Night"), -2);
  EXPECT_NE(ItemOf(list, "Paper"), -2);
}

TEST_F(ThemesDialogTest, OkTakesTheChosenItem) {
  const std::string night = folder_ + "/themes/Night";
  const std::string paper = folder_ + "/themes/Paper";
  struct Case {
    const char* why;
    std::string before;
    std::string item;  // "" = nothing selected
    bool vanished;
    std::string after;
  } cases[] = {
      {"a theme becomes current", "", "Night", false, night},
      {"the built-in item empties the path", night, "Kantiva 3 (default)", false, ""},
      {"no selection keeps the current theme", paper, "", false, paper},
      {"a folder gone before OK leaves the built-in skin", paper, "Night", true, ""},
  };
  for (const Case& c : cases) {
    // The vanished case deletes this folder, so each round puts it back before the list is read.
    fs::create_directories(night);
    ThemesList list = OpenThemesList(folder_);
    CurrentThemePath = c.before;
    // Deleted after the list was read, so Night is still an item that can be chosen. Confirming it
    // still returns true, but the path ends up empty.
    if (c.vanished) fs::remove_all(night);
    int selected = c.item.empty() ? NO_THEME_SELECTED : ItemOf(list, c.item);
    EXPECT_EQ(ConfirmThemeChoice(list, selected), !c.item.empty()) << c.why;
    EXPECT_EQ(CurrentThemePath, c.after) << c.why;
  }
}

}  // namespace
