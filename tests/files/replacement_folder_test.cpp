#include "base/replacement_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "base/atomic_file.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kOldBytes = {'o', 'l', 'd'};
const std::vector<uint8_t> kNewBytes = {'n', 'e', 'w'};

// Runs with the current folder set to a folder of its own choosing.
class CurrentFolder {
 public:
  explicit CurrentFolder(const fs::path& path) : previous_(fs::current_path()) {
    fs::current_path(path);
  }
  ~CurrentFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

// Where the new files land and what becomes of the old folder's, for each
// kind of target: the old folder is swapped away only when it holds nothing
// of the user's own, and one that cannot be renamed is written in place.
TEST(ReplacementFolderTest, NewFilesLandInTheTargetAndTheUsersOwnStay) {
  const struct {
    const char* why;
    bool old_output;  // the target holds a file of an earlier run
    bool users_file;  // ... and one of the user's own
    bool current;     // the target is the current folder, given as "."
    bool swapped;     // the target is a new folder, not the old one
  } cases[] = {
      {"a new folder", false, false, false, true},
      {"an earlier run's output", true, false, false, true},
      {"an output with the user's file", true, true, false, false},
      {"the current folder", true, false, true, false},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    const fs::path target = folder.path() / "out";
    if (c.old_output || c.users_file || c.current) fs::create_directory(target);
    if (c.old_output) WriteFileBytes((target / "a.wav").string(), kOldBytes);
    if (c.users_file) WriteFileBytes((target / "mine.txt").string(), kOldBytes);
    struct stat before {};
    stat(target.c_str(), &before);
    {
      std::unique_ptr<CurrentFolder> here;
      if (c.current) here = std::make_unique<CurrentFolder>(target);
      ReplacementFolder replacement;
      std::string why;
      ASSERT_TRUE(replacement.Open(c.current ? "." : target.string(), &why))
          << c.why << ": " << why;
      ASSERT_TRUE(WriteFileAtomically((fs::path(replacement.Path()) / "a.wav").c_str(), kNewBytes))
          << c.why;
      // Until the commit the target is as it was, unless it is written in place.
      const std::vector<uint8_t> until_commit = c.current      ? kNewBytes
                                                : c.old_output ? kOldBytes
                                                               : std::vector<uint8_t>{};
      EXPECT_EQ(ReadFileBytes((target / "a.wav").string()), until_commit) << c.why;
      ASSERT_TRUE(replacement.Commit(&why)) << c.why << ": " << why;
    }
    EXPECT_EQ(ReadFileBytes((target / "a.wav").string()), kNewBytes) << c.why;
    if (c.users_file) {
      EXPECT_EQ(ReadFileBytes((target / "mine.txt").string()), kOldBytes) << c.why;
    }
    struct stat after {};
    stat(target.c_str(), &after);
    if (c.old_output) {
      EXPECT_EQ(after.st_ino != before.st_ino, c.swapped) << c.why;
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"out"}) << c.why;
  }
}

TEST(ReplacementFolderTest, AnUncommittedFolderLeavesNothing) {
  ScratchFolder folder;
  const fs::path target = folder.path() / "out";
  {
    ReplacementFolder replacement;
    ASSERT_TRUE(replacement.Open(target.string(), nullptr));
    ASSERT_TRUE(WriteFileAtomically((fs::path(replacement.Path()) / "a.wav").c_str(), kNewBytes));
  }
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

}  // namespace
