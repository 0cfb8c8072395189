// File > Open Example: the open chooser in the example songs' folder, after
// the same unsaved-changes question as Open.
#include <filesystem>

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/message_box.h"
#include "base/paths.h"
#include "base/preferences.h"
#include "files/song_file.h"
#include "fresh_document.h"
#include "model/song.h"
#include "model/undo.h"
#include "shell/document.h"
#include "shell/shell_song_host.h"
#include "shell_test_support.h"

namespace {

namespace fs = std::filesystem;

class OpenExample : public FreshDocumentTest {};

// The test programs sit in the build tree, which links the repository's
// examples beside them as it does beside the editor.
TEST_F(OpenExample, TheChooserStartsInTheExamplesFolderAndLoadsTheChoice) {
  const std::string examples = ExamplesFolder();
  ASSERT_FALSE(examples.empty());
  ui.open_choice = examples + "/02-drum-groove.kan";
  ASSERT_TRUE(CheckFileMagic(ui.open_choice.c_str()));
  OpenExampleCommand();
  EXPECT_EQ(ui.open_start_folders, std::vector<std::string>{examples});
  EXPECT_EQ(ui.chooser_titles, std::vector<int>{61});
  EXPECT_EQ(TheDocument().song_path, ui.open_choice);
  EXPECT_EQ(ui.title, "02-drum-groove.kan - Kantiva 3");
  EXPECT_FALSE(TheDocument().song_untitled);
}

TEST_F(OpenExample, AModifiedSongIsAskedAboutFirstAndCancelKeepsIt) {
  struct Case {
    const char* name;
    int answer;
    bool chooser_opens;
  };
  const Case cases[] = {
      {"Cancel", MSG_RESULT_CANCEL, false},
      {"Discard", MSG_RESULT_DISCARD, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.open_start_folders.clear();
    ScriptedMessages messages({c.answer});
    RecordEdit();
    OpenExampleCommand();  // the chooser is cancelled
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              UnsavedChangesQuestion(SongLeaving::OPENING));  // Open's question
    EXPECT_EQ(ui.open_start_folders.size(), c.chooser_opens ? 1u : 0u);
    EXPECT_TRUE(TheDocument().modified);
  }
}

// Where the examples are looked for: an installed program's share folder,
// else "examples" beside the program; nothing when that folder is missing.
TEST(ExamplesFolder, InstalledBesideTheProgramOrNowhere) {
  TempFolder folder;
  const std::string root = folder.File("");
  for (const char* made :
       {"usr/bin", "usr/share/kantiva/examples", "bare/usr/bin", "bare/usr/share/kantiva",
        "bare/usr/bin/examples", "build/examples", "portable"})
    fs::create_directories(root + made);
  struct Case {
    const char* exe_folder;
    const char* examples;  // "" = none
  } cases[] = {
      {"usr/bin", "usr/share/kantiva/examples"},
      {"bare/usr/bin", ""},  // installed without its examples: never the ones of bin/
      {"build", "build/examples"},
      {"portable", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exe_folder);
    const std::string expected = *c.examples ? root + c.examples : "";
    EXPECT_EQ(ExamplesFolder(root + c.exe_folder), expected);
  }
}

}  // namespace
