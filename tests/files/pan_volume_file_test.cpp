// The ".pvi" file's name beside a song and its numbers.
#include "files/pan_volume_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace {

TEST(PanVolumePath, OnlyAFourCharacterExtensionIsReplaced) {
  struct Case {
    const char* song;
    const char* automatic;
    const char* proposed;
  };
  // The four characters include the dot. Without such an extension the automatic path is empty,
  // while the proposed one is the song's path unchanged. A dot in a folder's name doesn't count,
  // and a path that is nothing but ".kan" has no name left to keep.
  const Case cases[] = {
      {"/songs/tune.kan", "/songs/tune.pvi", "/songs/tune.pvi"},
      {"tune.mid", "tune.pvi", "tune.pvi"},
      {"a.kan", "a.pvi", "a.pvi"},
      {".kan", "", ".kan"},  // four characters: too short
      {"/songs/tune", "", "/songs/tune"},
      {"/my.songs/tune", "", "/my.songs/tune"},
      {"tune.ka", "", "tune.ka"},
      {"tune.kant", "", "tune.kant"},
      {"tune.KAN", "tune.pvi", "tune.pvi"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AutoPanVolumePath(c.song), c.automatic) << c.song;
    EXPECT_EQ(ProposedPanVolumePath(c.song), c.proposed) << c.song;
  }
}

TEST(PanVolumeFile, WritesOneNumberALineAndReadsAnyWhitespace) {
  ScratchFolder folder;
  const std::string path = folder.File("a.pvi");
  PanVolumeNumbers numbers{};
  // Mixes signs and widths: the list starts 0, 201, -2, 203, so the first three lines take 2 + 4 +
  // 3 = 9 bytes, which is the prefix compared below.
  for (int i = 0; i < PAN_VOLUME_NUMBERS; ++i) numbers[i] = i % 2 ? 200 + i : -i;
  ASSERT_TRUE(WritePanVolumeFile(path, numbers));
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 9), "0\n201\n-2\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.pvi"});  // no temporary left

  PanVolumeNumbers read{};
  int count = 0;
  ASSERT_TRUE(ReadPanVolumeFile(path, read, count));
  EXPECT_EQ(count, PAN_VOLUME_NUMBERS);
  EXPECT_EQ(read, numbers);

  // Tab, CRLF and spaces all separate numbers. Reading ends at "what", so the 5 after it isn't
  // counted, leaving 7, 8, 9 and 300. A short file still reads as a success, and the count tells
  // how much of it was there.
  const std::string text = "7\t8\r\n 9 300 what 5";
  WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
  ASSERT_TRUE(ReadPanVolumeFile(path, read, count));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(read[3], 300);
  EXPECT_FALSE(ReadPanVolumeFile(folder.File("missing.pvi"), read, count));
  // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here, so a
  // plain open would hang the test.
  ASSERT_EQ(mkfifo(folder.File("fifo.pvi").c_str(), 0644), 0);
  EXPECT_FALSE(ReadPanVolumeFile(folder.File("fifo.pvi"), read, count));  // not waited on
}

// A full disk half-way through: the old file stays as it was.
TEST(PanVolumeFile, AFailedWriteLeavesTheOldFileWhole) {
  ScratchFolder folder;
  const std::string path = folder.File("a.pvi");
  const std::vector<uint8_t> old = {'1', '\n', '2', '\n'};
  WriteFileBytes(path, old);
  PanVolumeNumbers numbers;
  numbers.fill(200);
  {
    // Each number is written as "200" and a newline, four characters, so a limit of 10 is met
    // inside the third. The block ends the limit before the checks that follow.
    FileSizeLimit limit(10);
    EXPECT_FALSE(WritePanVolumeFile(path, numbers));
  }
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.pvi"});
}

}  // namespace
