/*
 * Runs the new, open, save, recent, drop and command line paths against the program's one song and
 * document, then checks what they leave in the title, the fields, the message boxes and on disk.
 * RecordEdit or UpdateTitle(true) marks the song modified, and that mark together with QuitMessage
 * decides whether a command asks before it throws the song away. ScriptedMessages supplies the
 * answers and records the boxes; ui records the rest and plays the file choosers. Tests set a
 * field such as the wait directly to a value other than the default 128, so that they can tell a
 * kept song from a reset or loaded one.
 */
#include "shell/document.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "base/preferences.h"
#include "files/song_file.h"
#include "fresh_document.h"
#include "model/song.h"
#include "model/undo.h"
#include "shell/command_ids.h"
#include "shell/recent_files.h"
#include "shell/shell_song_host.h"
#include "shell_test_support.h"

namespace {

// Adds nothing to the base and only gives the suite its name; DocumentFiles below extends it with
// a folder and a message script.
class Document : public FreshDocumentTest {};

TEST(CommandLine, QuotesAndLengthDecideThePath) {
  // The length limit lies between the last two rows: a line of 259 characters comes back whole,
  // one of 260 gives an empty path.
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
  EXPECT_TRUE(TheDocument().song_untitled);
}

TEST_F(Document, ConfirmAsksOnlyForAModifiedSongWithTheQuestionOn) {
  // Two answers serve four calls, because only the second and third call may show a box. The first
  // finds an unmodified song and the fourth finds the question switched off.
  ScriptedMessages messages({MSG_RESULT_CANCEL, MSG_RESULT_DISCARD});
  EXPECT_TRUE(ConfirmUnsaved(SongLeaving::QUITTING));  // not modified: no question
  EXPECT_TRUE(messages.shown.empty());
  // Marks the song modified without recording an edit; from here on the question is due.
  UpdateTitle(true);
  EXPECT_FALSE(ConfirmUnsaved(SongLeaving::QUITTING));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, CatalogueText(CAPTION_UNSAVED_QUITTING));
  EXPECT_EQ(messages.shown[0].type, MSG_SAVEDISCARDCANCEL | MSG_ICONWARNING);
  // Discard returns true like an unmodified song does: the result means "go on", not "the song was
  // saved".
  EXPECT_TRUE(ConfirmUnsaved(SongLeaving::QUITTING));
  // With the question off, a modified song is given up without a box, so the count below stays at
  // 2.
  QuitMessage = 0;
  EXPECT_TRUE(ConfirmUnsaved(SongLeaving::QUITTING));
  EXPECT_EQ(messages.shown.size(), 2u);
}

// The question's words fit its buttons (Save, Discard, Cancel): it asks
// whether to save, naming the song and what follows.
TEST_F(Document, TheQuestionNamesTheSongAndWhatFollows) {
  // An empty next_song gives the general wording "another song". Otherwise the question names the
  // next file without its folder, so "/other/b.kan" appears as "b.kan".
  struct Case {
    const char* path;  // "" = untitled
    SongLeaving next;
    const char* next_song;
    const char* question;
    // A catalogue id that depends on what follows and not on the songs: both OPENING rows expect
    // 39.
    int caption;
  } cases[] = {
      {"/songs/song.kan", SongLeaving::QUITTING, "",
       "Save the changes to \"song.kan\" before quitting?", 37},
      {"", SongLeaving::QUITTING, "", "Save the changes to \"Untitled\" before quitting?", 37},
      {"/songs/song.kan", SongLeaving::STARTING_NEW, "",
       "Save the changes to \"song.kan\" before starting a new song?", 38},
      {"/songs/song.kan", SongLeaving::OPENING, "",
       "Save the changes to \"song.kan\" before opening another song?", 39},
      {"", SongLeaving::OPENING, "/other/b.kan",
       "Save the changes to \"Untitled\" before opening \"b.kan\"?", 39},
  };
  for (const Case& c : cases) {
    TheDocument().song_untitled = c.path[0] == '\0';
    // The flag and the path have to be set as a pair: an untitled document holds the catalogue's
    // word for untitled in song_path, not an empty string.
    TheDocument().song_path = TheDocument().song_untitled ? CatalogueText(TEXT_UNTITLED) : c.path;
    UpdateTitle(true);
    // A new script for each case gives it its own Cancel answer and a list of boxes that starts
    // empty.
    ScriptedMessages messages({MSG_RESULT_CANCEL});
    EXPECT_FALSE(ConfirmUnsaved(c.next, c.next_song));
    ASSERT_EQ(messages.shown.size(), 1u) << c.question;
    EXPECT_EQ(messages.shown[0].text, c.question);
    EXPECT_EQ(messages.shown[0].caption, CatalogueText(c.caption)) << c.question;
  }
}

TEST_F(Document, NewCancelledKeepsTheSong) {
  // The recorded edit makes NewCommand ask. The 99 written next bypasses the undo history and only
  // serves to show whether the song was reset.
  RecordEdit();
  TheSong().info.wait = 99;
  ScriptedMessages messages({MSG_RESULT_CANCEL});
  NewCommand();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Save the changes to \"Untitled\" before starting a new song?");
  EXPECT_EQ(messages.shown[0].caption, CatalogueText(CAPTION_UNSAVED_STARTING_NEW));
  EXPECT_EQ(TheSong().info.wait, 99);
  EXPECT_EQ(ui.title, "Untitled* - Kantiva 3");
}

TEST_F(Document, NewConfirmedResetsSongTitleAndFields) {
  RecordEdit();
  TheSong().info.wait = 99;
  ScriptedMessages messages({MSG_RESULT_DISCARD});
  NewCommand();
  // 128 is the wait of a reset song, so the 99 set above is gone.
  EXPECT_EQ(TheSong().info.wait, 128);
  EXPECT_EQ(ui.title, "Untitled - Kantiva 3");
  EXPECT_EQ(ui.wait_field, "128");
  EXPECT_EQ(ui.track_field, "1");
  EXPECT_EQ(ui.player_measure, "0");
  // The edit recorded at the start must not be undoable in the new song, so both menu items are
  // disabled again.
  EXPECT_FALSE(ui.menu_enabled[CMD_UNDO]);
  EXPECT_FALSE(ui.menu_enabled[CMD_REDO]);
}

TEST_F(Document, SaveOfANewSongAsksForANameAndCancelKeepsTheTitle) {
  SaveCommand();
  // An untitled song has no file to write to, so Save goes to the save chooser, whose title has id
  // 62. No save_choice was set, which the chooser treats as a cancel.
  ASSERT_EQ(ui.chooser_titles, std::vector<int>{62});
  EXPECT_EQ(ui.proposed_save_path, "Untitled");
  EXPECT_EQ(ui.title, "Untitled - Kantiva 3");
  EXPECT_TRUE(TheDocument().song_untitled);
}

TEST_F(Document, OpenCancelledChangesNothing) {
  TheSong().info.wait = 77;
  OpenCommand();
  // Only the open chooser, id 61, was shown. With no open_choice set it counts as cancelled, and
  // the wait of 77 survives.
  EXPECT_EQ(ui.chooser_titles, std::vector<int>{61});
  EXPECT_EQ(TheSong().info.wait, 77);
}

// For tests that touch real files. The messages member catches the boxes shown during the whole
// test, and its script holds no answers, so these tests avoid the unsaved question by an
// unmodified song or by QuitMessage = 0.
class DocumentFiles : public Document {
 protected:
  // Writes a song with the given wait and returns its path. It overwrites the program's song and
  // leaves it reset, so a test has to call it before it prepares its own song state. A wait seen
  // later can then only have come from the file. The check is EXPECT because ASSERT cannot be used
  // in a function that returns a value.
  std::string SavedSong(const std::string& name, int wait) {
    TheSong().Reset();
    TheSong().info.wait = static_cast<uint16_t>(wait);
    std::string path = folder.File(name);
    EXPECT_TRUE(Save(TheSong(), path.c_str()));
    TheSong().Reset();
    return path;
  }
  void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on to open it.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  TempFolder folder;
  ScriptedMessages messages;
};

TEST_F(DocumentFiles, SaveAsWritesTheFileNamesTheDocumentAndListsIt) {
  RecordEdit();
  ui.save_choice = folder.File("first song.kan");
  SaveAsCommand();
  EXPECT_TRUE(CheckFileMagic(ui.save_choice.c_str()));
  EXPECT_EQ(ui.title, "first song.kan - Kantiva 3");
  EXPECT_FALSE(TheDocument().song_untitled);
  // Slot 0 holds the file added last.
  EXPECT_EQ(TheRecentFiles().recent_files[0], ui.save_choice);
  // Save now writes to the same place without asking.
  ui.chooser_titles.clear();
  // A new edit sets the modified mark again, so the title without its star below shows that Save
  // really ran.
  RecordEdit();
  SaveCommand();
  EXPECT_TRUE(ui.chooser_titles.empty());
  EXPECT_EQ(ui.title, "first song.kan - Kantiva 3");
}

TEST_F(DocumentFiles, AFailedSaveKeepsTheModifiedMark) {
  RecordEdit();
  // The parent folder does not exist, so the file cannot be created. The document must keep its
  // old name and stay untitled, or the next Save would go to a place that was never written.
  ui.save_choice = folder.File("no such folder/x.kan");
  SaveAsCommand();
  EXPECT_EQ(ui.title, "Untitled* - Kantiva 3");
  EXPECT_EQ(TheDocument().song_path, "Untitled");
  EXPECT_TRUE(TheDocument().song_untitled);
  EXPECT_FALSE(messages.shown.empty());  // the song file code reports it
}

TEST_F(DocumentFiles, OpenLoadsTheChosenSongAndResetsTheDocument) {
  // The order matters: SavedSong resets the song, the edit then makes it modified and undoable,
  // and QuitMessage = 0 lets OpenCommand replace it without a question that the empty script could
  // not answer.
  ui.open_choice = SavedSong("tune.kan", 99);
  RecordEdit();
  QuitMessage = 0;
  OpenCommand();
  EXPECT_EQ(TheSong().info.wait, 99);
  EXPECT_EQ(ui.title, "tune.kan - Kantiva 3");
  EXPECT_EQ(ui.wait_field, "99");
  EXPECT_EQ(ui.track_field, "1");
  // Loading drops the undo history, so the edit made before it cannot be applied to the new song.
  EXPECT_FALSE(TheSong().can_undo);
  EXPECT_EQ(TheRecentFiles().recent_files[0], ui.open_choice);
  EXPECT_FALSE(TheDocument().song_untitled);
}

TEST_F(DocumentFiles, RecentFileReopensItsSong) {
  std::string path = SavedSong("again.kan", 77);
  // The list now has its one entry in slot 0, which leaves slot 1 empty for the next call.
  AddRecentFile(path.c_str());
  OpenRecentCommand(1);  // empty slot: nothing happens
  EXPECT_EQ(TheSong().info.wait, 128);
  OpenRecentCommand(0);
  EXPECT_EQ(TheSong().info.wait, 77);
  EXPECT_EQ(ui.title, "again.kan - Kantiva 3");
}

TEST_F(DocumentFiles, ASongThatFailsToLoadIsUntitledAndNotSavedOverWithoutAsking) {
  // A failed load leaves the document untitled but keeps the chosen path as a proposal. The
  // untitled flag, not the path, decides whether Save asks, and that is what protects the file on
  // disk.
  std::string path = folder.File("future.kan");
  WriteFile(path, "Kan-09 not a song we know");
  ui.open_choice = path;
  OpenCommand();
  EXPECT_EQ(ui.title, "Untitled - Kantiva 3");
  EXPECT_FALSE(messages.shown.empty());
  RecordEdit();
  EXPECT_EQ(ui.title, "Untitled* - Kantiva 3");
  SaveCommand();  // asks for a name instead of replacing the unread file
  EXPECT_EQ(ui.chooser_titles, (std::vector<int>{61, 62}));
  EXPECT_EQ(ui.proposed_save_path, path);  // the name is kept for Save As
  // No save_choice was set, so the chooser was cancelled; reading the file back proves that its
  // bytes are still the ones written above.
  std::ifstream in(path);
  std::string first_line;
  std::getline(in, first_line);
  EXPECT_EQ(first_line, "Kan-09 not a song we know");
}

TEST_F(DocumentFiles, ADroppedFileThatIsNoSongChangesNothing) {
  std::string path = folder.File("notes.txt");
  WriteFile(path, "hello");
  TheSong().info.wait = 55;
  // The song is modified, so the star in the title at the end shows that the refused drop neither
  // replaced the song nor cleared its mark.
  RecordEdit();
  DropFileCommand(path);
  EXPECT_EQ(ui.copy_bar_hint, CatalogueText(TEXT_CANNOT_OPEN_FILE));
  EXPECT_EQ(TheSong().info.wait, 55);
  EXPECT_EQ(ui.title, "Untitled* - Kantiva 3");
}

TEST_F(DocumentFiles, ADroppedSongReplacesTheSong) {
  // SavedSong leaves the song reset and unmodified, so the drop replaces it without asking.
  std::string path = SavedSong("dropped.kan", 66);
  DropFileCommand(path);
  EXPECT_EQ(TheSong().info.wait, 66);
  EXPECT_EQ(ui.title, "dropped.kan - Kantiva 3");
  EXPECT_EQ(ui.wait_field, "66");
}

TEST_F(DocumentFiles, CommandLineSongLoadsAndABadOneLeavesTheNewSong) {
  std::string path = SavedSong("with blank.kan", 44);
  // The name contains a blank and comes in quotes, which are taken off before the file is opened.
  EXPECT_TRUE(OpenCommandLineSong("\"" + path + "\""));
  EXPECT_EQ(TheSong().info.wait, 44);
  EXPECT_EQ(ui.title, "with blank.kan - Kantiva 3");

  // Returns to a new, unmodified song, so that the checks below see the result of the bad file and
  // not what the first load left behind.
  TheSong().Reset();
  ResetDocumentState();
  UpdateTitle(false);
  std::string bad = folder.File("bad.kan");
  WriteFile(bad, "Kan-77xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
  EXPECT_FALSE(OpenCommandLineSong(bad));
  EXPECT_EQ(TheDocument().song_path, "Untitled");
  EXPECT_EQ(ui.title, "Untitled - Kantiva 3");
  EXPECT_EQ(messages.shown.size(), 1u);  // the song file code said why
}

TEST_F(DocumentFiles, ACommandLineNameThatGivesNoSongIsReported) {
  std::string not_a_song = folder.File("notes.txt");
  WriteFile(not_a_song, "RIFF and more");
  // An empty reason means that the box holds the catalogue text alone. Otherwise a second line
  // follows with the name as given, a colon and the reason, for example the path of missing.kan
  // and "there is no such file".
  const struct {
    const char* why;
    std::string line;
    int text;
    std::string reason;  // on the line below the text
  } cases[] = {
      {"missing", folder.File("missing.kan"), TEXT_CANNOT_ACCESS_FILE, "there is no such file"},
      {"a folder", folder.Path(), TEXT_CANNOT_ACCESS_FILE, "it is a folder"},
      // refused before any file is opened
      {"too long", folder.File(std::string(300, 'a') + ".kan"), TEXT_CANNOT_ACCESS_FILE,
       "the path is longer than 259 characters"},
      {"not a song", not_a_song, TEXT_FILE_CORRUPT, ""},
  };
  messages.shown.clear();
  // A pair of quotes with nothing between them counts as a name that was given but is empty, so it
  // is reported. The wholly empty line at the end of the test is not.
  EXPECT_FALSE(OpenCommandLineSong("\"\""));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            std::string(CatalogueText(TEXT_CANNOT_ACCESS_FILE)) + "\nno file name was given");
  for (const auto& c : cases) {
    messages.shown.clear();
    EXPECT_FALSE(OpenCommandLineSong(c.line)) << c.why;
    ASSERT_EQ(messages.shown.size(), 1u) << c.why;
    EXPECT_EQ(messages.shown[0].text,
              CatalogueText(c.text) + (c.reason.empty() ? "" : "\n" + c.line + ": " + c.reason))
        << c.why;
    EXPECT_EQ(ui.title, "Untitled - Kantiva 3") << c.why;
  }
  messages.shown.clear();
  EXPECT_FALSE(OpenCommandLineSong(""));
  EXPECT_TRUE(messages.shown.empty());  // nothing named, nothing to say
}

TEST_F(DocumentFiles, ARelativeCommandLineSongIsRememberedByItsAbsolutePath) {
  std::string path = SavedSong("here.kan", 45);
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  // No folder "sub" is ever made here, so the system could not open this path as written. It has
  // to be reduced to here.kan first, and made absolute while the folder is still current.
  bool loaded = OpenCommandLineSong("./sub/../here.kan");
  // Restored before the ASSERT, which would leave the test at once on failure and let later tests
  // run in the temporary folder.
  std::filesystem::current_path(before);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(TheRecentFiles().recent_files[0], path);
  EXPECT_EQ(TheDocument().song_path, TheRecentFiles().recent_files[0]);
  EXPECT_EQ(ui.title, "here.kan - Kantiva 3");
}

// A FIFO given as a song once waited for a writer for ever, wherever it came from.
TEST_F(DocumentFiles, AFifoIsRefusedAtOnceWhereverASongIsOpened) {
  const std::string fifo = folder.File("pipe.kan");
  // Nothing ever opens the other end, so an ordinary blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  ui.open_choice = fifo;
  OpenCommand();
  EXPECT_EQ(messages.shown.size(), 1u);  // the file cannot be read
  EXPECT_TRUE(TheDocument().song_untitled);
  // A refused drop answers with the hint in the copy bar and adds no box, which is why the count
  // below goes from 1 to 2 only through the command line.
  DropFileCommand(fifo);
  EXPECT_EQ(ui.copy_bar_hint, CatalogueText(TEXT_CANNOT_OPEN_FILE));
  EXPECT_FALSE(OpenCommandLineSong(fifo));
  EXPECT_EQ(messages.shown.size(), 2u);  // a name on the command line is answered
  EXPECT_EQ(TheSong().info.wait, 128);
}

}  // namespace
