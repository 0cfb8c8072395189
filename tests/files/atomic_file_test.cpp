/*
 * Exercises writing a file so that its target holds either the old bytes or the complete new ones.
 * AtomicFileWriter is opened on a target, collects writes in a temporary file beside it and
 * replaces the target on Commit; WriteFileAtomically does the same in one call. The tests end a
 * write in different ways, by commit, discard, destruction, error or interruption, and then look
 * at both the target's bytes and the folder's entries, because a leftover temporary file counts as
 * a failure too.
 */
#include "base/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "base/interruption.h"
#include "support/scratch_folder.h"
#include "support/unprivileged.h"

namespace {

const std::vector<uint8_t> kOldBytes = {'o', 'l', 'd'};
// Spells "new data", the same bytes that the commit test writes in two pieces.
const std::vector<uint8_t> kNewBytes = {'n', 'e', 'w', ' ', 'd', 'a', 't', 'a'};

TEST(AtomicFileTest, CommitReplacesTheTargetAndLeavesNothingElse) {
  ScratchFolder folder;
  std::string path = folder.File("target.bin");
  WriteFileBytes(path, kOldBytes);
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(path.c_str()));
  ASSERT_TRUE(writer.Write("new ", 4));
  EXPECT_EQ(folder.Entries().size(), 2u);  // the temporary file sits beside the target
  // Until Commit a reader of the target still sees the old content.
  EXPECT_EQ(ReadFileBytes(path), kOldBytes);
  ASSERT_TRUE(writer.Write("data", 4));
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(ReadFileBytes(path), kNewBytes);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"target.bin"});
  EXPECT_FALSE(writer.Commit());  // nothing open any more
}

TEST(AtomicFileTest, CreatesAMissingTarget) {
  ScratchFolder folder;
  std::string path = folder.File("new.bin");
  ASSERT_TRUE(WriteFileAtomically(path.c_str(), kNewBytes));
  EXPECT_EQ(ReadFileBytes(path), kNewBytes);
}

TEST(AtomicFileTest, UncommittedOrDiscardedWritesLeaveTheTargetAlone) {
  ScratchFolder folder;
  std::string path = folder.File("target.bin");
  WriteFileBytes(path, kOldBytes);
  {
    // This writer is destroyed without a commit or a discard, so its destructor has to clean up.
    // The folder check at the end covers this path as well as the explicit Discard.
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str()));
    ASSERT_TRUE(writer.Write("new", 3));
  }
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(path.c_str()));
  ASSERT_TRUE(writer.Write("new", 3));
  writer.Discard();
  // Discard closes the writer for good: a further write is refused and does not start a new file.
  EXPECT_FALSE(writer.Write("more", 4));
  EXPECT_EQ(ReadFileBytes(path), kOldBytes);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"target.bin"});
}

TEST(AtomicFileTest, FailedWriteKeepsTheTargetAndRemovesTheTemporaryFile) {
  ScratchFolder folder;
  std::string path = folder.File("target.bin");
  WriteFileBytes(path, kOldBytes);
  std::vector<uint8_t> big(4096, 'x');
  AtomicFileWriter writer;
  {
    // The limit is lifted at the end of this block, before the next write. The one-byte write
    // below therefore fails because of the writer's own state and not because of the limit.
    FileSizeLimit limit(1000);
    ASSERT_TRUE(writer.Open(path.c_str()));
    EXPECT_FALSE(writer.Write(big.data(), big.size()));
  }
  EXPECT_FALSE(writer.Write("x", 1));  // a failed file stays failed
  EXPECT_FALSE(writer.Commit());
  EXPECT_EQ(ReadFileBytes(path), kOldBytes);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"target.bin"});
}

TEST(AtomicFileTest, AReadOnlyTargetIsRefusedAndKept) {
  ScratchFolder folder;
  std::string path = folder.File("target.bin");
  WriteFileBytes(path, kOldBytes);
  chmod(path.c_str(), 0444);
  // Root passes permission checks, so the attempt has to run as another user. That user is given
  // the folder, which leaves the target's own mode as the reason for the refusal. On POSIX a
  // rename asks for write permission on the folder and not on the file it replaces, so the target
  // has to be checked separately.
  GiveToUnprivilegedUser(folder.path());
  RunUnprivileged([&] {
    AtomicFileWriter writer;
    EXPECT_FALSE(writer.Open(path.c_str()));
    EXPECT_EQ(writer.Error(), EACCES);
    int error = 0;
    EXPECT_FALSE(WriteFileAtomically(path.c_str(), kNewBytes, &error));
    EXPECT_EQ(WriteErrorText(error), "permission denied");
    EXPECT_EQ(ReadFileBytes(path), kOldBytes);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"target.bin"});
  });
}

TEST(AtomicFileTest, RefusedFolderOrTargetFailsWithItsReason) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.File("folder"));
  mkfifo(folder.File("fifo").c_str(), 0644);
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {folder.File("missing/target.bin"), ENOENT},
      {folder.File("folder"), EISDIR},
      {folder.File("fifo"), EINVAL},  // replacing it would leave its reader waiting for ever
  };
  for (const auto& c : cases) {
    int error = 0;
    EXPECT_FALSE(WriteFileAtomically(c.path.c_str(), kNewBytes, &error)) << c.path;
    EXPECT_EQ(error, c.error) << c.path;
  }
  // Neither a temporary file nor a replaced fifo or folder may result from the refusals.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"fifo", "folder"}));
}

TEST(AtomicFileTest, AnInterruptionBeforeTheCommitKeepsTheTarget) {
  ScratchFolder folder;
  std::string path = folder.File("target.bin");
  WriteFileBytes(path, kOldBytes);
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(path.c_str()));
  ASSERT_TRUE(writer.Write(kNewBytes.data(), kNewBytes.size()));
  // The flag outlives the writer and blocks every Open while it is set. Only EXPECT checks stand
  // between here and the reset, because a failing ASSERT would return early and leave the flag on
  // for later tests.
  SetInterruptionRequested(true);
  EXPECT_FALSE(writer.Commit());
  EXPECT_EQ(writer.Error(), EINTR);
  EXPECT_FALSE(writer.Open(path.c_str()));  // nor does a new write start
  SetInterruptionRequested(false);
  EXPECT_EQ(ReadFileBytes(path), kOldBytes);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"target.bin"});
}

// kill -9 leaves a temporary behind; the next write to that target removes it
// when its process is gone, and leaves those of running processes and of
// other targets alone.
TEST(AtomicFileTest, TheNextWriteRemovesTemporariesOfProcessesThatAreGone) {
  ScratchFolder folder;
  // A child that exits at once supplies the number of a process that is gone. _exit skips the exit
  // handlers and buffers copied from the test process, and waitpid reaps the child, which as a
  // zombie would still count as existing.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string target = folder.File("song.kan");
  const std::string stale = TemporaryFileName(target, gone, 3);
  // Uses the test's own process number, which is certainly running, with a counter far from the
  // low ones.
  const std::string running = TemporaryFileName(target, getpid(), 9999);
  const std::string other = TemporaryFileName(folder.File("other.kan"), gone, 0);
  // A second naming pattern, with ".partial-" and no counter, is cleaned up by the same rule: it
  // is absent from the entries expected below.
  const std::string old_render = target + ".partial-" + std::to_string(gone);
  for (const std::string& path : {stale, running, other, old_render}) WriteFileBytes(path, kOldBytes);
  ASSERT_TRUE(WriteFileAtomically(target.c_str(), kNewBytes));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{
                                  "other.kan.tmp-" + std::to_string(gone) + "-0", "song.kan",
                                  "song.kan.tmp-" + std::to_string(getpid()) + "-9999"}));
}

}  // namespace
