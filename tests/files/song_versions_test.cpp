/*
 * Checks which earlier contents of a song file are kept as numbered versions when it is saved
 * again. Save hands KeepSongVersion the new bytes while the old file is still on disk, and only
 * then overwrites the song. Each save fills the file with its own number, so a version's bytes
 * tell which save it came from.
 */
#include "files/song_versions.h"

#include <limits.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace {

std::vector<uint8_t> Bytes(int n) { return std::vector<uint8_t>(10, static_cast<uint8_t>(n)); }

class Versions : public ::testing::Test {
 protected:
  // Saves content n over the song the way a save does: versions first.
  void Save(const std::string& song, int n, int limit = 5) {
    ASSERT_TRUE(KeepSongVersion(folder, song, limit, Bytes(n)));
    WriteFileBytes(song, Bytes(n));
  }
  std::vector<uint8_t> Version(const std::string& song, int n) {
    return ReadFileBytes(SongVersionPath(folder, song, n));
  }
  bool Exists(const std::string& song, int n) {
    return std::filesystem::exists(SongVersionPath(folder, song, n));
  }
  // Declared before the two paths, whose initializers use it.
  ScratchFolder scratch;
  std::string folder = scratch.File("versions");
  std::string song = scratch.File("Tune.kan");
};

TEST_F(Versions, NumberOneIsTheFileTheLastSaveReplacedUpToTheLimit) {
  for (int n = 1; n <= 8; ++n) Save(song, n);
  // Contents 1..7 were replaced; the five newest are kept, newest first.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Version(song, n), Bytes(8 - n)) << n;
  EXPECT_FALSE(Exists(song, 6));
  EXPECT_EQ(SongVersionPath(folder, song, 1).rfind(folder + "/Tune-", 0), 0u);
  EXPECT_TRUE(SongVersionPath(folder, song, 1).ends_with(".1.kan"));
}

TEST_F(Versions, NothingIsKeptForANewFileAnUnchangedSaveOrLimitZero) {
  Save(song, 1);  // no file replaced
  EXPECT_FALSE(std::filesystem::exists(folder));
  Save(song, 1);  // the same bytes again
  EXPECT_FALSE(Exists(song, 1));
  // The contents are new this time, so only the limit of 0 keeps a version from being made.
  Save(song, 2, 0);
  EXPECT_FALSE(Exists(song, 1));
}

TEST_F(Versions, ALoweredLimitTidiesAndSongsOfOneNameStayApart) {
  for (int n = 1; n <= 6; ++n) Save(song, n);
  // Before this save versions 1 to 5 hold contents 5 down to 1. It puts 6 in front, keeps 5 and
  // removes the rest.
  Save(song, 7, 2);
  EXPECT_EQ(Version(song, 1), Bytes(6));
  EXPECT_EQ(Version(song, 2), Bytes(5));
  for (int n = 3; n <= 5; ++n) EXPECT_FALSE(Exists(song, n)) << n;
  std::filesystem::create_directory(scratch.File("other"));
  const std::string twin = scratch.File("other/Tune.kan");
  Save(twin, 50);
  Save(twin, 51);
  EXPECT_NE(SongVersionPath(folder, twin, 1), SongVersionPath(folder, song, 1));
  EXPECT_EQ(Version(twin, 1), Bytes(50));
  EXPECT_EQ(Version(song, 1), Bytes(6));
}

// A song's name may take all 255 bytes; its versions' names must fit as well.
TEST_F(Versions, ASongOfTheLongestNameKeepsItsVersions) {
  const std::string euro = "\xe2\x82\xac";
  const std::string longest[] = {scratch.File(std::string(251, 'l') + ".kan"), [&] {
                                   // The euro sign takes three bytes, so 83 of them make 249 and
                                   // one more would pass 251. This tries a long name made of
                                   // multi-byte characters besides the plain one.
                                   std::string name;
                                   while (name.size() + euro.size() <= 251) name += euro;
                                   return scratch.File(name + ".kan");
                                 }()};
  for (const std::string& long_song : longest) {
    Save(long_song, 1);
    Save(long_song, 2);
    EXPECT_EQ(Version(long_song, 1), Bytes(1));
    const std::string name =
        std::filesystem::path(SongVersionPath(folder, long_song, 1)).filename().string();
    // NAME_MAX counts bytes, not characters, as size() does.
    EXPECT_LE(name.size(), size_t(NAME_MAX));
  }
}

}  // namespace
