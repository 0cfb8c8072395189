// The document's recovery copy through the shell: schedule, save, the
// unsaved-changes question, the next start-up's offer.
#include "shell/recovery.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/preferences.h"
#include "files/recovery_store.h"
#include "files/song_file.h"
#include "files/song_versions.h"
#include "files/song_writer.h"
#include "fresh_document.h"
#include "model/song.h"
#include "model/undo.h"
#include "shell/document.h"
#include "shell/lifecycle.h"
#include "shell/recent_files.h"
#include "shell/recovery_state.h"
#include "shell/shell_song_host.h"
#include "shell_test_support.h"
#include "support/song_fixture.h"

namespace {

// Tests move this forward and it is not set back between them, so only differences between times
// matter.
std::chrono::milliseconds fake_now{0};
std::chrono::milliseconds FakeClock() { return fake_now; }

class TimerUi : public RecordingUi {
 public:
  // Records the delay asked for and starts nothing; a test fires the timer itself. -1 means that
  // no delay was asked for yet.
  void StartRecoveryTimer(int delay_ms) override { timer_ms = delay_ms; }
  int timer_ms = -1;
};

class Recovery : public ::testing::Test {
 protected:
  void SetUp() override {
    // With this preference on, quitting with unsaved changes asks a question; one test turns it
    // off to quit silently.
    QuitMessage = 1;
    StartFreshDocument(host);
    UpdateTitle(false);
    SetRecoveryClock(FakeClock);
    Start();
  }
  void TearDown() override {
    EndRecovery();
    SetRecoveryClock(nullptr);
    // The song is global and outlives the fixture, so it must let go of the host member before
    // that is destroyed.
    TheSong().SetHost(nullptr);
  }
  void Start(int versions = 5) { StartRecovery(folder.File("recovery"), versions); }
  // A program that ended and one that starts: the document starts afresh.
  void Restart(int versions = 5) {
    // Must come before the resets: ending recovery writes out changes still waiting, and it takes
    // them from the song as it stands.
    EndRecovery();
    TheSong().Reset();
    ResetDocumentState();
    UpdateTitle(false);
    Start(versions);
  }
  // The wait value marks whose contents a song or a copy holds. A reset song has 128, so tests use
  // other numbers.
  void Edit(uint16_t wait) {
    RecordEdit();
    TheSong().info.wait = wait;
  }
  // Lets the timer run out and the copy reach the disk.
  void CopyNow() {
    // Needs an earlier Edit, since it advances the clock by exactly the delay last asked for; at
    // the initial -1 the clock would step back.
    fake_now += std::chrono::milliseconds(ui.timer_ms);
    RecoveryTimerFired();
    FlushRecovery();
  }
  // Lists through a store of its own, so the result is what lies in the folder and not what the
  // running recovery remembers.
  std::vector<RecoveryCopy> Copies() { return RecoveryStore(folder.File("recovery")).List(); }
  std::vector<uint8_t> CopyBytes(const RecoveryCopy& copy) {
    std::ifstream in(copy.copy_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  TimerUi ui;
  ShellSongHost host;
  TempFolder folder;
};

TEST_F(Recovery, AnEditIsCopiedAfterTheQuietTimeAndACleanQuitRemovesIt) {
  Edit(77);
  EXPECT_EQ(ui.timer_ms, 3000);
  fake_now += std::chrono::milliseconds(1000);
  RecoveryTimerFired();  // early: waits on
  // One of the three seconds has passed, so the early firing asks for the remaining 2000 ms and
  // writes nothing. CopyNow then advances by just that much.
  EXPECT_EQ(ui.timer_ms, 2000);
  FlushRecovery();
  EXPECT_TRUE(Copies().empty());
  CopyNow();
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(CopyBytes(Copies()[0]), EncodeSong(TheSong()));
  // An untitled song is recorded with an empty path, not with the "Untitled" the document shows.
  EXPECT_EQ(Copies()[0].song_path, "");
  ScriptedMessages answers({MSG_RESULT_CANCEL});
  EXPECT_FALSE(QuitSequence());
  // A cancelled quit leaves the program running with its changes, so the copy has to stay.
  EXPECT_EQ(Copies().size(), 1u);
  // With a path set by hand, SaveCommand writes straight there and needs no chooser.
  TheDocument().song_untitled = false;
  TheDocument().song_path = folder.File("a.kan");
  EXPECT_TRUE(SaveCommand());
  EXPECT_TRUE(QuitSequence());
  EXPECT_TRUE(Copies().empty());
}

TEST_F(Recovery, ADocumentResetEndsTheRecoveryAsAQuitWithoutAQuestionDoes) {
  TheDocument().song_untitled = false;
  TheDocument().song_path = folder.File("tune.kan");
  Edit(91);
  UpdateTitle(true);
  TheDocument().Reset();
  EXPECT_FALSE(RecoveryRunning());
  ASSERT_EQ(Copies().size(), 1u);  // the changes were never asked about
  // Owner 0 marks a copy that no running program holds, which lets the next start offer it; a held
  // copy carries its program's process id.
  EXPECT_EQ(Copies()[0].owner, 0);
  // The path was stored before the reset put "Untitled" back, so a later restore still knows the
  // file.
  EXPECT_EQ(Copies()[0].song_path, folder.File("tune.kan"));
  EXPECT_EQ(TheDocument().song_path, "Untitled");
  EXPECT_TRUE(TheDocument().song_untitled);
  EXPECT_FALSE(TheDocument().modified);
  EXPECT_EQ(TheDocument().recovery_clock, &SteadyRecoveryClock);
}

TEST_F(Recovery, ChangesNeverAskedAboutAreKeptForTheNextStartWhichRestoresThem) {
  TheDocument().song_untitled = false;
  TheDocument().song_path = folder.File("tune.kan");
  Edit(91);
  QuitMessage = 0;
  // The answer is meant for the offer after the restart. It is scripted before the quit so that
  // the empty list below shows the quit asked nothing.
  ScriptedMessages answers({MSG_RESULT_RESTORE});
  ASSERT_TRUE(QuitSequence());  // no timer ran: the copy is written at the quit
  EXPECT_TRUE(answers.shown.empty());
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(Copies()[0].owner, 0);
  Restart();
  OfferLeftoverCopies();
  ASSERT_EQ(answers.shown.size(), 1u);
  EXPECT_NE(answers.shown[0].text.find("\"tune.kan\""), std::string::npos) << answers.shown[0].text;
  EXPECT_EQ(answers.shown[0].type, MSG_RESTOREDISCARDLATER | MSG_ICONQUESTION);
  EXPECT_EQ(TheSong().info.wait, 91);
  EXPECT_EQ(TheDocument().song_path, folder.File("tune.kan"));
  EXPECT_FALSE(TheDocument().song_untitled);
  // The star shows that restored changes count as unsaved: tune.kan itself does not have them yet.
  EXPECT_EQ(ui.title, "tune.kan* - Kantiva 3");
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(Copies()[0].owner, getpid());  // ours now: not offered to another program
}

TEST_F(Recovery, DiscardAtTheQuestionLetsTheCopyGoForGood) {
  const std::string other = folder.File("other.kan");
  // Open, the recent entry and the drop need a file that really loads, or the discarded song would
  // not be replaced.
  ASSERT_TRUE(Save(*MakeResetSong(), other.c_str()));
  TheRecentFiles().recent_files[0] = other;
  ui.open_choice = other;
  struct Case {
    const char* where;
    // Plain function pointers take lambdas without captures, which is why the drop reads its path
    // from the recent list and not from the local variable.
    void (*discard)();
  } cases[] = {
      {"quit", [] { ASSERT_TRUE(QuitSequence()); }},
      {"New", [] { NewCommand(); }},
      {"Open", [] { OpenCommand(); }},
      {"a recent file", [] { OpenRecentCommand(0); }},
      {"a drop", [] { DropFileCommand(TheRecentFiles().recent_files[0]); }},
  };
  for (const Case& c : cases) {
    Edit(80);
    CopyNow();  // a copy on disk, and one more waiting to be written
    // This edit is not on disk yet. Discard has to drop it as well as the written copy, or Restart
    // would write it out while ending recovery.
    Edit(81);
    ASSERT_EQ(Copies().size(), 1u) << c.where;
    ScriptedMessages answers({MSG_RESULT_DISCARD});
    c.discard();
    ASSERT_EQ(answers.shown.size(), 1u) << c.where;
    Restart();  // the program that follows: nothing to offer
    OfferLeftoverCopies();
    // Still one message, the discard question itself, so the offer found nothing to ask about.
    EXPECT_EQ(answers.shown.size(), 1u) << c.where << ": " << answers.shown.back().text;
    EXPECT_TRUE(Copies().empty()) << c.where;
  }
}

// The discard is agreed to, but the command then fails to replace the song. The changes are still
// in the document and so must stay recoverable.
TEST_F(Recovery, ADiscardThatLedNowhereKeepsTheChanges) {
  const std::string not_a_song = folder.File("notes.txt");
  { std::ofstream(not_a_song) << "not a song"; }
  struct Case {
    const char* what;
    void (*discard)(const std::string& path);
  } cases[] = {
      {"an Open whose chooser is cancelled", [](const std::string&) { OpenCommand(); }},
      {"a drop of a file that is no song", [](const std::string& path) { DropFileCommand(path); }},
  };
  for (const Case& c : cases) {
    Edit(90);
    ScriptedMessages answers({MSG_RESULT_DISCARD});
    c.discard(not_a_song);
    EXPECT_TRUE(TheDocument().modified) << c.what;
    EndRecovery();  // the program ends without a question, as after a crash
    ASSERT_EQ(Copies().size(), 1u) << c.what;
    EXPECT_EQ(Copies()[0].owner, 0) << c.what;
    // Clears the folder so that the next case again finds exactly one copy.
    for (const RecoveryCopy& copy : Copies())
      RecoveryStore(folder.File("recovery")).Remove(copy.token);
    Restart();
  }
}

TEST_F(Recovery, TheAnswersToTheOfferAndWhatIsNeverOffered) {
  struct Case {
    const char* what;
    int answer;
    size_t copies_after;
  } cases[] = {{"Later keeps it", MSG_RESULT_LATER, 1},
               {"Discard deletes it", MSG_RESULT_DISCARD, 0}};
  for (const Case& c : cases) {
    Edit(50);
    CopyNow();
    ScriptedMessages answers({c.answer});
    Restart();  // a program that ended without a word, as after a crash
    OfferLeftoverCopies();
    EXPECT_EQ(answers.shown.size(), 1u) << c.what;
    EXPECT_EQ(Copies().size(), c.copies_after) << c.what;
    // Neither answer restores anything: the song keeps the 128 that Restart's reset gave it, not
    // the 50 of the copy.
    EXPECT_EQ(TheSong().info.wait, 128) << c.what;
    // Later leaves its copy behind, which would spoil the next case's counts.
    for (const RecoveryCopy& copy : Copies())
      RecoveryStore(folder.File("recovery")).Remove(copy.token);
  }
  // A copy equal to its saved file goes without a question; a damaged one is
  // noted once.
  TheDocument().song_untitled = false;
  TheDocument().song_path = folder.File("same.kan");
  Edit(60);
  ASSERT_TRUE(SaveCommand());
  FlushRecovery();
  // Saving alone does not remove the copy; a clean quit does. Restart skips that quit, so a copy
  // with the same contents as same.kan is left over.
  ASSERT_EQ(Copies().size(), 1u);
  Restart();
  ScriptedMessages none;
  OfferLeftoverCopies();
  EXPECT_TRUE(none.shown.empty());
  EXPECT_TRUE(Copies().empty());
  Edit(61);
  EndRecovery();  // the copy is kept, then torn
  { std::ofstream(Copies()[0].copy_path, std::ios::trunc) << "Kan-02"; }
  Restart();
  OfferLeftoverCopies();
  // Asked twice within one run, to show that the damaged copy is not reported again.
  OfferLeftoverCopies();
  EXPECT_EQ(none.shown.size(), 1u);
  EXPECT_NE(none.shown[0].text.find("damaged"), std::string::npos);
}

// Another program, offered the same copy, restores it while this one asks.
class TakenWhileAsking : public MessageSink {
 public:
  // Installs itself as the message sink and remembers the one before, which the destructor puts
  // back; such sinks must therefore end in reverse order of their making.
  explicit TakenWhileAsking(std::string folder) : folder_(std::move(folder)) {
    previous_ = SetMessageSink(this);
  }
  ~TakenWhileAsking() override { SetMessageSink(previous_); }
  int Show(const void*, std::string_view, std::string_view, unsigned) override {
    RecoveryStore other(folder_);
    // Runs while OfferLeftoverCopies waits for its answer, so the copy is still left over here. If
    // there were none, at() would throw.
    const std::string token = other.LeftOver().at(0).token;
    // Taking the copy moves it to the token "1-1". The Restore answered next then refers to a
    // token that is gone.
    taken = other.Take(token, "1-1");
    return MSG_RESULT_RESTORE;
  }
  bool taken = false;

 private:
  std::string folder_;
  MessageSink* previous_;
};

TEST_F(Recovery, ACopyAnotherProgramRestoredFirstIsNotRestoredAgain) {
  Edit(44);
  EndRecovery();  // left over
  Restart();
  TakenWhileAsking other(folder.File("recovery"));
  OfferLeftoverCopies();
  EXPECT_TRUE(other.taken);
  // The lost race changes nothing here: the song is as reset, not 44, and the title has no star.
  EXPECT_EQ(TheSong().info.wait, 128);
  EXPECT_EQ(ui.title, "Untitled - Kantiva 3");
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(Copies()[0].token, "1-1");
}

TEST_F(Recovery, SaveInTheQuestionSavesOrCancels) {
  Edit(70);
  // One answer for each quit: the first Save fails at the chooser, the second succeeds once
  // save_choice is set.
  ScriptedMessages answers({MSG_RESULT_SAVE, MSG_RESULT_SAVE});
  // A save that did not happen must stop the quit, or the changes would be lost after the user
  // asked to keep them.
  EXPECT_FALSE(QuitSequence());  // untitled: Save As, and the chooser is cancelled
  EXPECT_EQ(ui.chooser_titles, std::vector<int>{62});
  ui.save_choice = folder.File("named.kan");
  EXPECT_TRUE(QuitSequence());
  EXPECT_TRUE(ui.loop_ended);
  EXPECT_TRUE(std::filesystem::exists(folder.File("named.kan")));
  EXPECT_TRUE(Copies().empty());
}

TEST_F(Recovery, EachSaveKeepsTheFileItReplaces) {
  TheDocument().song_untitled = false;
  TheDocument().song_path = folder.File("tune.kan");
  const std::string versions = folder.File("recovery") + "/versions";
  // Seven saves write 100 to 106. The first replaces no file, and each later one sets the previous
  // contents aside.
  for (uint16_t wait = 100; wait < 107; ++wait) {
    Edit(wait);
    ASSERT_TRUE(SaveCommand());
  }
  Song& song = TheSong();
  song.Reset();
  ASSERT_TRUE(Load(song, SongVersionPath(versions, TheDocument().song_path, 1).c_str()));
  // Version 1 is the newest replaced file: the file now holds 106, so version 1 holds 105 and
  // version 5 holds 101. The 100 would be version 6, beyond the five that Start asks for.
  EXPECT_EQ(song.info.wait, 105);
  ASSERT_TRUE(Load(song, SongVersionPath(versions, TheDocument().song_path, 5).c_str()));
  EXPECT_EQ(song.info.wait, 101);
  EXPECT_FALSE(std::filesystem::exists(SongVersionPath(versions, TheDocument().song_path, 6)));
}

}  // namespace
