#include "shell/document.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/song.h"
#include "model/undo.h"
#include "shell/catalogue.h"
#include "shell/preferences.h"
#include "shell/shell_song_host.h"
#include "shell_test_support.h"

namespace {

class Document : public ::testing::Test {
 protected:
  void SetUp() override {
    TheSong().SetHost(&host);
    LoadStringCatalogue();
    QuitMessage = 1;
    TheSong().Reset();
    TheSong().ClearHistory();
    ResetDocumentState();
    UpdateTitle(false);
  }
  void TearDown() override { TheSong().SetHost(nullptr); }
  RecordingUi ui;
  ShellSongHost host;
};

TEST(CommandLine, QuotesAndLengthDecideThePath) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"/songs/a.kan", "/songs/a.kan"},
      {"\"/my songs/a b.kan\"", "/my songs/a b.kan"},
      {"\"/my songs/a b.kan", "/my songs/a b.ka"},  // no closing quote: loses its last character
      {std::string(259, 'a'), std::string(259, 'a')},
      {std::string(260, 'a'), ""},
  };
  for (const auto& [line, path] : cases) EXPECT_EQ(CommandLineSongPath(line), path) << line;
}

TEST_F(Document, NewTitleIsUntitledWithTheSuffix) {
  EXPECT_EQ(ui.title, "Untitled - Kantiva 3");
  EXPECT_TRUE(song_untitled);
}

TEST_F(Document, ConfirmAsksOnlyForAModifiedSongWithTheQuestionOn) {
  ScriptedMessages messages({MSG_RESULT_CANCEL, MSG_RESULT_OK});
  EXPECT_TRUE(ConfirmUnsaved(31, 37));  // not modified: no question
  EXPECT_TRUE(messages.shown.empty());
  UpdateTitle(true);
  EXPECT_FALSE(ConfirmUnsaved(31, 37));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, CatalogueText(31));
  EXPECT_EQ(messages.shown[0].caption, "Unsaved Changes");
  EXPECT_EQ(messages.shown[0].type, MSG_OKCANCEL | MSG_ICONWARNING);
  EXPECT_TRUE(ConfirmUnsaved(31, 37));
  QuitMessage = 0;
  EXPECT_TRUE(ConfirmUnsaved(31, 37));
  EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(Document, NewCancelledKeepsTheSong) {
  RecordEdit();
  TheSong().info.wait = 99;
  ScriptedMessages messages({MSG_RESULT_CANCEL});
  NewCommand();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, CatalogueText(32));
  EXPECT_EQ(messages.shown[0].caption, CatalogueText(38));
  EXPECT_EQ(TheSong().info.wait, 99);
  EXPECT_EQ(ui.title, "Untitled* - Kantiva 3");
}

TEST_F(Document, NewConfirmedResetsSongTitleAndFields) {
  RecordEdit();
  TheSong().info.wait = 99;
  ScriptedMessages messages({MSG_RESULT_OK});
  NewCommand();
  EXPECT_EQ(TheSong().info.wait, 128);
  EXPECT_EQ(ui.title, "Untitled - Kantiva 3");
  EXPECT_EQ(ui.wait_field, "128");
  EXPECT_EQ(ui.track_field, "1");
  EXPECT_EQ(ui.player_measure, "0");
  EXPECT_FALSE(ui.menu_enabled[40106]);
  EXPECT_FALSE(ui.menu_enabled[40108]);
}

TEST_F(Document, SaveOfANewSongAsksForANameAndCancelKeepsTheTitle) {
  SaveCommand();
  ASSERT_EQ(ui.chooser_titles, std::vector<int>{62});
  EXPECT_EQ(ui.proposed_save_path, "Untitled");
  EXPECT_EQ(ui.title, "Untitled - Kantiva 3");
  EXPECT_TRUE(song_untitled);
}

TEST_F(Document, OpenCancelledChangesNothing) {
  TheSong().info.wait = 77;
  OpenCommand();
  EXPECT_EQ(ui.chooser_titles, std::vector<int>{61});
  EXPECT_EQ(TheSong().info.wait, 77);
}

}  // namespace
