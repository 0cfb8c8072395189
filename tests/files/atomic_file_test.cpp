/*
 * Checks that a file is replaced as a whole or not at all. AtomicFileWriter takes Open, then Write
 * calls, then Commit, and collects the data in a temporary file beside the target;
 * WriteFileAtomically does the same in one call and can report why it failed. Tests compare both
 * the target's bytes and the folder's entries, since a leftover temporary counts as a failure too.
 * Later tests cover temporaries left by dead processes, very long names, links and the wording of
 * failures.
 */
#include "base/atomic_file.h"

#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/gcc_false_alarms.h"
#include "base/interruption.h"
#include "support/scratch_folder.h"
#include "support/unprivileged.h"

namespace {

const std::vector<uint8_t> kOldBytes = {'o', 'l', 'd'};
const std::vector<uint8_t> kNewBytes = {'n', 'e', 'w', ' ', 'd', 'a', 't', 'a'};

TEST(AtomicFileTest, CommitReplacesTheTargetAndLeavesNothingElse) {
  ScratchFolder folder;
  std::string path = folder.File("target.bin");
  WriteFileBytes(path, kOldBytes);
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(path.c_str()));
  ASSERT_TRUE(writer.Write("new ", 4));
  // Sharing the target's folder keeps both files on one file system, where a rename can swap them
  // in a single step.
  EXPECT_EQ(folder.Entries().size(), 2u);  // the temporary file sits beside the target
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
    // This writer goes out of scope with neither Commit nor Discard, so its destructor has to
    // remove the temporary. The entry check at the end covers it as well as the discarded one.
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str()));
    ASSERT_TRUE(writer.Write("new", 3));
  }
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(path.c_str()));
  ASSERT_TRUE(writer.Write("new", 3));
  writer.Discard();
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
    // The 4096 bytes exceed this limit, so the write fails part way. The limit ends with the
    // block, so the one-byte write below can fail only because the writer remembers the earlier
    // error.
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
  // Root ignores permission bits, so the check has to run as another user. That user needs the
  // folder, or the refusal could come from there rather than from the file's mode. A rename needs
  // write access only to the folder, so the writer must look at the target's own mode.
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
  // The folder and the fifo must survive, and the missing folder must not be created, which the
  // entry check after the loop confirms.
  for (const auto& c : cases) {
    int error = 0;
    EXPECT_FALSE(WriteFileAtomically(c.path.c_str(), kNewBytes, &error)) << c.path;
    EXPECT_EQ(error, c.error) << c.path;
  }
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"fifo", "folder"}));
}

TEST(AtomicFileTest, AnInterruptionBeforeTheCommitKeepsTheTarget) {
  ScratchFolder folder;
  std::string path = folder.File("target.bin");
  WriteFileBytes(path, kOldBytes);
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(path.c_str()));
  ASSERT_TRUE(writer.Write(kNewBytes.data(), kNewBytes.size()));
  // The flag is shared by the whole process, so it must be cleared before the test ends. The
  // checks in between are EXPECT, not ASSERT: a failing one does not return early and leave the
  // flag set for later tests.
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
  // The child exits at once through _exit, which skips the exit handlers and buffered output
  // copied from the test process. Waiting for it matters: until it is reaped, its process id still
  // exists and would look alive.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string target = folder.File("song.kan");
  const std::string stale = TemporaryFileName(target, gone, 3);
  const std::string running = TemporaryFileName(target, getpid(), 9999);
  const std::string other = TemporaryFileName(folder.File("other.kan"), gone, 0);
  // A second naming style, with ".partial-" and the process id, must be cleaned up as well; it is
  // missing from the expected entries below.
  const std::string old_render = target + ".partial-" + std::to_string(gone);
  for (const std::string& path : {stale, running, other, old_render})
    WriteFileBytes(path, kOldBytes);
  ASSERT_TRUE(WriteFileAtomically(target.c_str(), kNewBytes));
  EXPECT_EQ(folder.Entries(),
            (std::vector<std::string>{"other.kan.tmp-" + std::to_string(gone) + "-0", "song.kan",
                                      "song.kan.tmp-" + std::to_string(getpid()) + "-9999"}));
}

// A name may take all NAME_MAX bytes; its temporary must fit beside it, and
// the temporaries of two long names that start alike must not be taken for
// each other's when a kill -9 left them.
TEST(AtomicFileTest, NamesOfEveryLegalLengthAreWrittenAndTheirTemporariesCleared) {
  // The last case places these characters one byte off, behind a single 'd'. 83 of them make 249
  // bytes, so the whole name has 1 + 249 + 4 = 254, and shortening it at a fixed byte could split
  // a character.
  const std::string euro = "\xe2\x82\xac";  // three bytes, never to be cut apart
  GCC12_FALSE_RESTRICT_WARNING_OFF
  const struct {
    const char* why;
    std::string name;
  } cases[] = {
      {"short", "song.kan"},
      {"the suffix just fits", std::string(NAME_MAX - 26, 'a')},
      {"one byte short of the limit", std::string(250, 'b') + ".kan"},
      {"the longest name", std::string(251, 'c') + ".kan"},
      {"many-byte characters at the cut", std::string(1, 'd') +
                                              [&] {
                                                std::string text;
                                                while (text.size() + euro.size() <= NAME_MAX - 5)
                                                  text += euro;
                                                return text;
                                              }() +
                                              ".kan"},
  };
  GCC12_FALSE_RESTRICT_WARNING_ON
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  for (const auto& c : cases) {
    // A new folder for each case keeps the entry count below free of files from earlier cases.
    ScratchFolder folder;
    const std::string target = folder.File(c.name);
    std::string alike = c.name;
    // Only the last byte differs, so a shortened name that kept just the beginning would be the
    // same for both files. The process id and number are equal too, which leaves the target's name
    // as the only thing that can tell stale from other.
    alike.back() = 'X';
    const std::string stale = TemporaryFileName(target, gone, 7);
    const std::string running = TemporaryFileName(target, getpid(), 9999);
    const std::string other = TemporaryFileName(folder.File(alike), gone, 7);
    for (const std::string& temporary : {stale, running, other}) {
      const std::string name = std::filesystem::path(temporary).filename().string();
      EXPECT_LE(name.size(), size_t(NAME_MAX)) << c.why;
      EXPECT_EQ(std::filesystem::path(temporary).parent_path(), folder.path()) << c.why;
      WriteFileBytes(temporary, kOldBytes);
    }
    EXPECT_NE(stale, other) << c.why;
    int error = 0;
    ASSERT_TRUE(WriteFileAtomically(target.c_str(), kNewBytes, &error))
        << c.why << ": " << WriteErrorText(error);
    EXPECT_EQ(ReadFileBytes(target), kNewBytes) << c.why;
    // Three temporaries were planted and the target was added; only stale may go, which leaves
    // three.
    const std::vector<std::string> left = folder.Entries();
    EXPECT_EQ(left.size(), 3u) << c.why;  // the target, the running process's and the other name's
    for (const std::string& kept : {running, other, target}) {
      EXPECT_TRUE(std::filesystem::exists(kept)) << c.why << ": " << kept;
    }
  }
}

// A link is written through to the file it names, made when missing, and the
// link stays a link; a link into a folder that is not there is refused with
// that folder's name.
TEST(AtomicFileTest, ALinkIsWrittenThroughToItsTarget) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.File("sub"));
  // A relative link is resolved from the link's own folder, not from the working directory. A
  // dangling link is no error as long as the folder it leads to exists.
  const struct {
    const char* why;
    const char* link;
    std::string points_to;
    std::string written;  // empty when refused
  } cases[] = {
      {"relative, dangling", "a.kan", "made.kan", folder.File("made.kan")},
      {"relative into a subfolder", "b.kan", "sub/made.kan", folder.File("sub/made.kan")},
      {"absolute, dangling", "c.kan", folder.File("abs.kan"), folder.File("abs.kan")},
      {"a link to a link", "d.kan", "a.kan", folder.File("made.kan")},
      {"to an existing file", "e.kan", "old.kan", folder.File("old.kan")},
      {"into a missing folder", "f.kan", "gone/x/y.kan", ""},
  };
  WriteFileBytes(folder.File("old.kan"), kOldBytes);
  // The links are all made before the first write, since d.kan passes through a.kan to reach
  // made.kan.
  for (const auto& c : cases) std::filesystem::create_symlink(c.points_to, folder.File(c.link));
  for (const auto& c : cases) {
    WriteFailure failure;
    const std::string link = folder.File(c.link);
    EXPECT_EQ(WriteFileAtomically(link.c_str(), kNewBytes, &failure), !c.written.empty()) << c.why;
    // Renaming onto the link's own path would turn it into a plain file, so the writer has to find
    // the final target first and replace that.
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.why;
    if (c.written.empty()) {
      EXPECT_EQ(failure.error, ENOENT) << c.why;
      // The reason names the first folder missing on the way, gone, rather than the deeper gone/x.
      EXPECT_EQ(failure.reason, "the folder " + folder.File("gone") + " does not exist") << c.why;
    } else {
      EXPECT_EQ(ReadFileBytes(c.written), kNewBytes) << c.why;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("gone")));
}

TEST(AtomicFileTest, AFailureNamesWhatWasRefused) {
  ScratchFolder folder;
  WriteFileBytes(folder.File("a-file"), kOldBytes);
  // As with links, the outermost missing folder is named, not missing/deeper. Writes to /dev/full
  // fail for lack of space, so this reason shows that the file type is checked before any data
  // goes out.
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {"", "no file name was given"},
      {folder.File("missing/deeper/out.kan"),
       "the folder " + folder.File("missing") + " does not exist"},
      {folder.File("a-file/out.kan"), "a part of the path is not a folder"},
      {"/dev/full", "it is not a regular file"},
  };
  for (const auto& c : cases) {
    WriteFailure failure;
    EXPECT_FALSE(WriteFileAtomically(c.path.c_str(), kNewBytes, &failure)) << c.path;
    EXPECT_EQ(failure.reason, c.reason) << c.path;
  }
}

}  // namespace
