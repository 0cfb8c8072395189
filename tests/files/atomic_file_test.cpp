#include "base/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "scratch_folder.h"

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
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  ScratchFolder folder;
  std::string path = folder.File("target.bin");
  WriteFileBytes(path, kOldBytes);
  chmod(path.c_str(), 0444);
  AtomicFileWriter writer;
  EXPECT_FALSE(writer.Open(path.c_str()));
  EXPECT_FALSE(WriteFileAtomically(path.c_str(), kNewBytes));
  EXPECT_EQ(ReadFileBytes(path), kOldBytes);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"target.bin"});
}

TEST(AtomicFileTest, RefusedFolderOrTargetFails) {
  ScratchFolder folder;
  EXPECT_FALSE(WriteFileAtomically(folder.File("missing/target.bin").c_str(), kNewBytes));
  std::filesystem::create_directory(folder.File("folder"));
  EXPECT_FALSE(WriteFileAtomically(folder.File("folder").c_str(), kNewBytes));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"folder"});
}

}  // namespace
