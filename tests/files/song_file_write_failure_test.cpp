// Saving never leaves a half-written song: failures report text 46 with
// caption 19, keep the old file and leave no temporary file behind.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "files/song_file.h"
#include "shell/file_messages.h"
#include "song_test_support.h"
#include "support/unprivileged.h"

namespace {

using WriteFailureTest = SongFileTest;

// Far shorter than the 114 bytes of even an empty song, so old and new contents cannot be
// confused.
const std::vector<uint8_t> kOldBytes = {'o', 'l', 'd', ' ', 's', 'o', 'n', 'g'};

// 64 records make the file 114 + 64 * 8 = 626 bytes. That is past the 200-byte limit of the short
// write test, where an empty song would still fit.
void AddSomeNotes(Song& song) {
  for (int i = 0; i < 64; ++i)
    PlaceRecordInSlot(song, 0, i, {4 * i, 2, static_cast<uint8_t>(36 + i % 12)});
}

TEST_F(WriteFailureTest, MissingFolder) {
  std::string path = folder.File("no-such-folder/song.kan");
  EXPECT_FALSE(ShowFileResult(Save(song, path.c_str())));
  EXPECT_EQ(
      messages.shown,
      std::vector<std::string>{MessageRecorder::Expected(
          46, 19, path + ": the folder " + folder.File("no-such-folder") + " does not exist")});
  EXPECT_TRUE(host.recent.empty());
  // The missing folder is not created, and no temporary file is left beside it.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

TEST_F(WriteFailureTest, TargetIsAFolder) {
  std::filesystem::create_directory(folder.File("taken.kan"));
  EXPECT_FALSE(ShowFileResult(Save(song, folder.File("taken.kan").c_str())));
  EXPECT_EQ(messages.shown, std::vector<std::string>{MessageRecorder::Expected(
                                46, 19, folder.File("taken.kan") + ": it is a folder")});
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("taken.kan")));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken.kan"});
}

TEST_F(WriteFailureTest, UnwritableFolderKeepsTheOldFile) {
  std::string path = folder.File("song.kan");
  WriteFileBytes(path, kOldBytes);
  GiveToUnprivilegedUser(folder.path());
  chmod(folder.path().c_str(), 0555);
  // The superuser bypasses permission checks, so the save has to run as an ordinary user for mode
  // 0555 to matter.
  RunUnprivileged([&] {
    EXPECT_FALSE(ShowFileResult(Save(song, path.c_str())));
    EXPECT_EQ(messages.shown, std::vector<std::string>{
                                  MessageRecorder::Expected(46, 19, path + ": permission denied")});
    EXPECT_EQ(ReadFileBytes(path), kOldBytes);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"song.kan"});
  });
  // Without write permission on the folder its entries could not be deleted afterwards.
  chmod(folder.path().c_str(), 0755);
}

// A full disk: the write itself fails after the file was created. A file size
// limit produces the same short write, even for the superuser.
TEST_F(WriteFailureTest, ShortWriteKeepsTheOldFile) {
  AddSomeNotes(song);
  std::string path = folder.File("song.kan");
  WriteFileBytes(path, kOldBytes);

  bool saved;
  {
    // The inner block ends the limit right after the save, before the checks read files or print
    // anything.
    FileSizeLimit limit(200);
    saved = ShowFileResult(Save(song, path.c_str()));
  }

  EXPECT_FALSE(saved);
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{MessageRecorder::Expected(
                46, 19, path + ": the file would be larger than this system allows")});
  EXPECT_TRUE(host.recent.empty());
  EXPECT_EQ(ReadFileBytes(path), kOldBytes);
  // An abandoned temporary file would be listed here as a second entry.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"song.kan"});
}

TEST_F(WriteFailureTest, SuccessfulSaveReplacesTheFileAndKeepsItsPermissions) {
  AddSomeNotes(song);
  std::string path = folder.File("song.kan");
  WriteFileBytes(path, kOldBytes);
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(ShowFileResult(Save(song, path.c_str())));
  EXPECT_EQ(ReadFileBytes(path).size(), 114u + 8u * 64u);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"song.kan"});
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mode comes from the file that was replaced; a new file put in its place would usually have
  // another one.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(WriteFailureTest, SavingThroughALinkReplacesTheLinkedFile) {
  std::string real = folder.File("real.kan");
  WriteFileBytes(real, kOldBytes);
  std::filesystem::create_symlink(real, folder.File("link.kan"));
  ASSERT_TRUE(ShowFileResult(Save(song, folder.File("link.kan").c_str())));
  // Renaming a new file onto the link's path would turn the link into a regular file and leave
  // real.kan old, so both are checked. 114 bytes is the empty song.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.kan")));
  EXPECT_EQ(ReadFileBytes(real).size(), 114u);
}

}  // namespace
