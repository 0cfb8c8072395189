/*
 * Runs the recent-files list against its global state and a recording UI: adding a path, labelling
 * the menu and clearing behind a question. SetUp loads the string catalogue and empties the list
 * before each test, because the list outlives the fixture. Tests fill slots directly or through
 * AddRecentFile, then read back the slots, the recorded menu or the scripted messages.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "shell/command_ids.h"
#include "shell_test_support.h"

namespace {

class RecentFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadStringCatalogue();
    TheRecentFiles() = {};
  }
  void FillTen() {
    for (int i = 0; i < RECENT_FILE_COUNT; ++i)
      TheRecentFiles().recent_files[i] = "/s/" + std::to_string(i) + ".kan";
  }
  RecordingUi ui;
};

// Lifting the path out of slot 4 leaves a gap there, so slots 0 to 3 shift down by one and 5 to 9
// stay.
TEST_F(RecentFiles, KnownPathMovesToTheFrontAndTheRestKeepTheirPlaces) {
  FillTen();
  AddRecentFile("/s/4.kan");
  const char* expected[] = {"/s/4.kan", "/s/0.kan", "/s/1.kan", "/s/2.kan", "/s/3.kan",
                            "/s/5.kan", "/s/6.kan", "/s/7.kan", "/s/8.kan", "/s/9.kan"};
  for (int i = 0; i < RECENT_FILE_COUNT; ++i)
    EXPECT_EQ(TheRecentFiles().recent_files[i], expected[i]) << i;
}

// An unknown path shifts the whole list: /s/8.kan goes from index 8 to 9 and /s/9.kan drops off.
TEST_F(RecentFiles, NewPathPushesTheOldestOut) {
  FillTen();
  AddRecentFile("/s/new.kan");
  EXPECT_EQ(TheRecentFiles().recent_files[0], "/s/new.kan");
  EXPECT_EQ(TheRecentFiles().recent_files[1], "/s/0.kan");
  EXPECT_EQ(TheRecentFiles().recent_files[9], "/s/8.kan");
}

TEST_F(RecentFiles, LetterCaseMakesTwoEntries) {
  AddRecentFile("/s/Song.kan");
  AddRecentFile("/s/song.kan");
  EXPECT_EQ(TheRecentFiles().recent_files[0], "/s/song.kan");
  EXPECT_EQ(TheRecentFiles().recent_files[1], "/s/Song.kan");
  // The third slot still holds the empty mark, so the two spellings took two slots.
  EXPECT_EQ(TheRecentFiles().recent_files[2], "@");
}

TEST_F(RecentFiles, MenuLabelsNumberTheSlotsAndGreyTheEmptyOnes) {
  TheRecentFiles().recent_files[0] = "/home/me/tune.kan";
  TheRecentFiles().recent_files[9] = "bare.kan";
  RefreshRecentMenu();
  // The digit is the slot plus one, modulo ten, so slot 9 gets 0; the folder is left out.
  EXPECT_EQ(ui.menu_text[RecentFileItem(0)], "  &1 tune.kan\tCtrl+Shift+Home");
  EXPECT_EQ(ui.menu_text[RecentFileItem(9)], "  &0 bare.kan");
  EXPECT_EQ(ui.menu_text[RecentFileItem(1)], "  &2 (none)");
  EXPECT_TRUE(ui.menu_enabled[RecentFileItem(0)]);
  EXPECT_FALSE(ui.menu_enabled[RecentFileItem(1)]);
  EXPECT_TRUE(ui.menu_enabled[RecentFileItem(9)]);
}

TEST_F(RecentFiles, ClearAskedAndCancelledChangesNothing) {
  FillTen();
  ScriptedMessages messages({MSG_RESULT_CANCEL});
  ClearRecentFiles();
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].text, CatalogueText(TEXT_CLEAR_RECENT_QUESTION));
  EXPECT_EQ(messages.shown[0].caption, CatalogueText(CAPTION_CLEAR_RECENT_FILES));
  // The second button, Cancel, is the default, so a hasty Enter keeps the list.
  EXPECT_EQ(messages.shown[0].type, MSG_OKCANCEL | MSG_ICONQUESTION | MSG_DEFBUTTON2);
  EXPECT_EQ(messages.shown[1].text, "Canceled.");
  EXPECT_EQ(messages.shown[1].caption, "Notice");
  EXPECT_EQ(TheRecentFiles().recent_files[3], "/s/3.kan");
}

TEST_F(RecentFiles, ClearConfirmedEmptiesEverySlot) {
  FillTen();
  ScriptedMessages messages({MSG_RESULT_OK});
  ClearRecentFiles();
  for (int i = 0; i < RECENT_FILE_COUNT; ++i) EXPECT_TRUE(IsEmptyRecentSlot(i)) << i;
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, "I'm white as a sheet, man.");
  EXPECT_FALSE(ui.menu_enabled[RecentFileItem(0)]);
}

}  // namespace
