/*
 * Checks the memory usage rows and the themes dialog. The first part counts records placed in a
 * fresh song against the fixed size of a track's pool. The theme tests work on a temporary folder:
 * a list is opened from it, an item is confirmed, and the outcome is read from the view's current
 * theme path. That path is global state, so the fixture clears it before and after each test.
 * Messages are caught by a sink that stands in for the real message box.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "base/message_box.h"
#include "dialogs/memory_usage_dialog.h"
#include "dialogs/themes_dialog.h"
#include "support/song_fixture.h"
#include "view/bmp.h"
#include "view/view_state.h"

namespace {

namespace fs = std::filesystem;

TEST(MemoryUsage, EveryTrackSumsToItsPool) {
  auto song = MakeResetSong();
  for (const PoolUsageRow& row : MemoryUsageRows(*song)) {
    EXPECT_EQ(row.used, 0) << row.label;
    EXPECT_EQ(row.free, NOTES_PER_TRACK) << row.label;
  }
  // Track 0 gets two records and track 15 one, so a count that ran across tracks would show.
  PlaceRecord(*song, 0, TestRecord{0, 4, 36});
  PlaceRecord(*song, 0, TestRecord{8, 1, NO_CHANGE, 100});  // a volume event counts as used
  PlaceRecord(*song, 15, TestRecord{3, 1, 40});
  auto rows = MemoryUsageRows(*song);
  EXPECT_EQ(rows[0].label, "1");
  EXPECT_EQ(rows[0].used, 2);
  EXPECT_EQ(rows[15].label, "I");
  EXPECT_EQ(rows[15].used, 1);
  // Used and free must add up to 4096 on each row, including the tracks left empty.
  for (const PoolUsageRow& row : rows) EXPECT_EQ(row.used + row.free, 4096) << row.label;
}

// Gives each test its own folder with two empty themes, Night and Paper, and removes it
// afterwards.
class ThemesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/kantiva-themes-XXXXXX";
    folder_ = mkdtemp(pattern);
    fs::create_directories(folder_ + "/themes/Night");
    fs::create_directories(folder_ + "/themes/Paper");
    TheView().CurrentThemePath.clear();
  }
  void TearDown() override {
    // Cleared so that a later test does not start with a path into the folder deleted next.
    TheView().CurrentThemePath.clear();
    fs::remove_all(folder_);
  }
  // Returns the row of a name, or -2, which can't be a row, when it is absent.
  int ItemOf(const ThemesList& list, const std::string& name) {
    for (size_t i = 0; i < list.items.size(); ++i) {
      if (list.items[i] == name) return int(i);
    }
    return -2;
  }
  std::string folder_;
};

TEST_F(ThemesDialogTest, ListsTheBuiltInSkinFirstThenEveryThemeFolder) {
  // A plain file among the theme folders must not become an item: the three are the built-in skin
  // and two folders.
  std::ofstream(folder_ + "/themes/readme.txt") << "not a theme";
  ThemesList list = OpenThemesList(folder_);
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0], "Kantiva 3 (default)");
  // The folders are looked up by name because their order is not part of what is checked.
  EXPECT_NE(ItemOf(list, "Night"), -2);
  EXPECT_NE(ItemOf(list, "Paper"), -2);
}

TEST_F(ThemesDialogTest, OkTakesTheChosenItem) {
  ViewState& view = TheView();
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
    // The last case deletes this folder, so it is made anew for each round; for an existing folder
    // the call does nothing.
    fs::create_directories(night);
    ThemesList list = OpenThemesList(folder_);
    view.CurrentThemePath = c.before;
    // Deleting after the list was read imitates a folder that disappears while the dialog is open.
    if (c.vanished) fs::remove_all(night);
    int selected = c.item.empty() ? NO_THEME_SELECTED : ItemOf(list, c.item);
    // The result tells whether something was selected, not whether the theme could be used: the
    // vanished folder still returns true.
    EXPECT_EQ(ConfirmThemeChoice(list, selected), !c.item.empty()) << c.why;
    EXPECT_EQ(view.CurrentThemePath, c.after) << c.why;
  }
}

// Collects messages as "caption: text" for as long as it lives. The constructor remembers the sink
// it replaces and the destructor puts it back, so such objects must be destroyed in reverse order
// of creation.
class KeptMessages : public MessageSink {
 public:
  KeptMessages() { previous_ = SetMessageSink(this); }
  ~KeptMessages() override { SetMessageSink(previous_); }
  int Show(const void*, std::string_view text, std::string_view caption, unsigned) override {
    texts.emplace_back(caption);
    texts.back() += ": ";
    texts.back() += text;
    return MSG_RESULT_OK;
  }
  std::vector<std::string> texts;

 private:
  MessageSink* previous_;
};

// A theme whose "NOTE" is no picture and whose "PAN" is 8-bit run lengths cut
// off before their last row: OK switches to it, and one message names both
// files and why; a theme of good images, run lengths among them, says nothing.
TEST_F(ThemesDialogTest, OkNamesTheImagesOfTheThemeThatCannotBeUsed) {
  const std::string night = folder_ + "/themes/Night";
  std::ofstream(night + "/NOTE.pbm") << "not a picture";
  // 1 x 2 pixels, two palette colours, a run for the bottom row only.
  const std::vector<uint8_t> cut_run_lengths = {
      'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40,  0,   0,   0, 1, 0, 0, 0,
      2,   0,   0,  0, 1, 0, 8, 0, 1, 0, 0,  0, 0, 0, 0,   0,   0,   0, 0, 0, 0, 0,
      0,   0,   2,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 255, 255, 255, 0, 1, 1, 0, 0};
  std::vector<uint8_t> whole = cut_run_lengths;
  // Adds the missing row, so the two files differ only in their tail.
  whole.insert(whole.end(), {1, 0, 0, 1});
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // dialog reads it.
  std::ofstream(night + "/PAN.pbm", std::ios::binary)
      .write(reinterpret_cast<const char*>(cut_run_lengths.data()), long(cut_run_lengths.size()));
  std::ofstream(folder_ + "/themes/Paper/PAN.pbm", std::ios::binary)
      .write(reinterpret_cast<const char*>(whole.data()), long(whole.size()));
  PixelBuffer image;
  // Confirms that the longer data decodes, so that Paper really stands for a theme with a good
  // image.
  ASSERT_TRUE(DecodeBmp(whole, image));

  KeptMessages messages;
  ThemesList list = OpenThemesList(folder_);
  // Unusable images do not refuse the theme: it becomes current and the message follows.
  EXPECT_TRUE(ConfirmThemeChoice(list, ItemOf(list, "Night")));
  EXPECT_EQ(TheView().CurrentThemePath, night);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0],
            "Themes: These images in \"" + night +
                "\" cannot be used; the built-in ones are shown in their place:\n"
                "NOTE.pbm: it is not a BMP image\n"
                "PAN.pbm: its run-length data is damaged or cut short");
  EXPECT_TRUE(ConfirmThemeChoice(list, ItemOf(list, "Paper")));
  EXPECT_TRUE(ConfirmThemeChoice(list, 0));
  // Neither the good theme nor the built-in skin adds a message to the one from Night.
  EXPECT_EQ(messages.texts.size(), 1u);
}

}  // namespace
