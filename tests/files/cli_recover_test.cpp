// kantiva-cli recover as a user runs it after a crash: the list of copies in
// the recovery folder and the extraction of one of them.
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "files/recovery_store.h"
#include "files/song_writer.h"
#include "support/cli_path.h"
#include "support/scratch_folder.h"
#include "support/song_fixture.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The test and the program share one scratch folder: the store member writes copies below its
// state folder, and Run points the program there through XDG_STATE_HOME.
class CliRecoverTest : public testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running.
  void SetUp() override {
    if (!fs::exists(CliPath())) GTEST_SKIP() << "kantiva-cli not built";
  }

  // Each run replaces out and err, so checks see only the latest one. The arguments reach the
  // shell unquoted, so a space in a path would split it.
  int Run(const std::string& arguments) {
    const std::string command = "XDG_STATE_HOME=" + folder.File("state") + " " + cli.string() +
                                " " + arguments + " >" + folder.File("out") + " 2>" +
                                folder.File("err");
    const int status = std::system(command.c_str());
    out = ReadText(folder.File("out"));
    err = ReadText(folder.File("err"));
    // std::system gives a wait status that has to be decoded; -1 stands for a shell that did not
    // exit normally and matches no expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The wait value is what tells one copy's bytes from another's.
  std::vector<uint8_t> Image(uint16_t wait) {
    auto song = MakeResetSong();
    song->info.wait = wait;
    PlaceRecord(*song, 0, {0, 4, 40});
    return EncodeSong(*song);
  }

  // A copy nobody owns, made `age` old; a torn one lacks its last bytes.
  std::string LeaveCopy(const std::string& token, const std::string& song_path,
                        std::vector<uint8_t> image, std::chrono::seconds age, bool torn = false) {
    EXPECT_TRUE(store.Write(token, song_path, image));
    EXPECT_TRUE(store.SetOwner(token, 0));
    const std::string copy = store.Folder() + "/" + RecoveryCopyName(token, song_path);
    // Cut only after the store has written the whole image, so the record describes a complete
    // copy while the file is two bytes short.
    if (torn) {
      image.resize(image.size() - 2);
      WriteFileBytes(copy, image);
    }
    // Set last, because rewriting a torn copy would make its modification time new again.
    fs::last_write_time(copy, fs::file_time_type::clock::now() - age);
    return copy;
  }

  ScratchFolder folder;
  // Initialised from folder, so it must stay declared after it.
  RecoveryStore store{folder.File("state") + "/kantiva/recovery"};
  std::string out, err;
  fs::path cli = CliPath();
};

TEST_F(CliRecoverTest, ListsTheCopiesNewestFirstAndWritesOneOut) {
  ASSERT_EQ(Run("recover --list"), 0) << err;
  EXPECT_NE(out.find("no recovery copies"), std::string::npos) << out;

  // Ages of 10, 100 and 1000 seconds make these numbers 1, 2 and 3 in the list, so "recover 2"
  // below means the copy of tune.kan.
  const std::string newest = LeaveCopy("7-1", "", Image(90), std::chrono::seconds(10));
  LeaveCopy("8-1", "/songs/tune.kan", Image(91), std::chrono::seconds(100));
  LeaveCopy("9-1", "/songs/torn.kan", Image(92), std::chrono::seconds(1000), true);

  ASSERT_EQ(Run("recover --list"), 0) << err;
  EXPECT_NE(out.find("recovery folder: " + store.Folder() + "\n"), std::string::npos) << out;
  const size_t first = out.find("1  ");
  const size_t second = out.find("2  ");
  const size_t third = out.find("3  ");
  ASSERT_TRUE(first != std::string::npos && second != std::string::npos &&
              third != std::string::npos)
      << out;
  // Each row is searched for from where its number was found, so text before that cannot satisfy
  // the check.
  EXPECT_NE(out.find("left over  (untitled)", first), std::string::npos) << out;
  EXPECT_NE(out.find("   copy: " + newest), std::string::npos) << out;
  EXPECT_NE(out.find("left over  /songs/tune.kan", second), std::string::npos) << out;
  EXPECT_NE(out.find("damaged    /songs/torn.kan", third), std::string::npos) << out;

  const std::string extracted = folder.File("back.kan");
  ASSERT_EQ(Run("recover 2 -o " + extracted), 0) << err;
  EXPECT_EQ(ReadFileBytes(extracted), Image(91));
}

TEST_F(CliRecoverTest, RefusesWhatCannotBeExtracted) {
  // The only copy is torn: number 1 exists but is damaged, and number 2 is past the end.
  LeaveCopy("9-1", "/songs/torn.kan", Image(92), std::chrono::seconds(1), true);
  const std::string target = folder.File("x.kan");
  struct Case {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"recover 1 -o ", "copy 1 is damaged"},
      {"recover 2 -o ", "no recovery copy 2"},
      {"recover one -o ", "no recovery copy one"},
      {"recover 1 ", "Usage: kantiva-cli recover"},
  };
  for (const Case& c : cases) {
    // The target completes each command. The last case has no -o, so the path becomes a stray
    // argument and the usage is printed.
    EXPECT_EQ(Run(c.arguments + target), 1) << c.arguments;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.arguments << ": " << err;
    EXPECT_FALSE(fs::exists(target)) << c.arguments;
  }
}

// What cannot be read is said, and the list fails: an empty list would tell
// the user there is nothing to recover.
TEST_F(CliRecoverTest, WhatCannotBeReadIsSaidAndTheListFails) {
  LeaveCopy("7-1", "/songs/kept.kan", Image(90), std::chrono::seconds(10));
  LeaveCopy("8-1", "/songs/hidden.kan", Image(91), std::chrono::seconds(20));
  // The build tree may lie in a folder only its owner can enter.
  fs::copy_file(cli, folder.path() / "kantiva-cli");
  // Run starts whatever cli names, so later runs use this copy.
  cli = folder.path() / "kantiva-cli";
  GiveToUnprivilegedUser(folder.path());
  struct Case {
    const char* what;
    std::string closed;  // made unreadable for the run
    const char* said;
    // A closed folder hides both copies; a closed record hides only 8-1, and kept.kan must still
    // be listed.
    bool lists_the_rest;
  } cases[] = {
      {"the folder", store.Folder(), ": Permission denied", false},
      {"one record", store.InfoPath("8-1"), "8-1.info: Permission denied", true},
  };
  for (const Case& c : cases) {
    // Mode 0 does not stop root, hence the unprivileged run below.
    chmod(c.closed.c_str(), 0);
    RunUnprivileged([&] {
      EXPECT_EQ(Run("recover --list"), 1) << c.what;
      EXPECT_NE(err.find("could not read " + c.closed), std::string::npos) << c.what << ": " << err;
      EXPECT_NE(err.find(c.said), std::string::npos) << c.what << ": " << err;
      EXPECT_EQ(out.find("no recovery copies"), std::string::npos) << c.what << ": " << out;
      EXPECT_EQ(out.find("/songs/kept.kan") != std::string::npos, c.lists_the_rest)
          << c.what << ": " << out;
    });
    // Reopened so that the next case has only its own path closed. A folder needs the execute bits
    // to be entered, a record does not.
    chmod(c.closed.c_str(), fs::is_directory(c.closed) ? 0755 : 0644);
  }
}

TEST_F(CliRecoverTest, ACopyThatWasNeverWrittenIsListedAsMissing) {
  const std::string copy = LeaveCopy("7-1", "/songs/lost.kan", Image(90), std::chrono::seconds(10));
  // Only the copy goes; its record stays and still supplies the song's path.
  fs::remove(copy);
  ASSERT_EQ(Run("recover --list"), 0) << err;
  EXPECT_NE(out.find("1  (missing)            missing    /songs/lost.kan"), std::string::npos)
      << out;
  // A time of zero would be printed as a date in 1970, the start of the Unix epoch.
  EXPECT_EQ(out.find("1970"), std::string::npos) << out;
}

}  // namespace
