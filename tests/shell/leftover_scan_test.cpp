// The look for left-over recovery copies at start-up, on its own thread.
#include "shell/leftover_scan.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "files/song_writer.h"
#include "support/scratch_folder.h"
#include "support/song_fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Image(uint16_t wait) {
  auto song = MakeResetSong();
  song->info.wait = wait;
  return EncodeSong(*song);
}

class LeftoverScanTest : public ::testing::Test {
 protected:
  // A copy whose program ended, its record `age` old.
  std::string Leave(const std::string& token, const std::string& song_path,
                    std::chrono::seconds age) {
    EXPECT_TRUE(store.Write(token, song_path, Image(100)));
    EXPECT_TRUE(store.SetOwner(token, 0));
    fs::last_write_time(store.InfoPath(token), fs::file_time_type::clock::now() - age);
    return store.Folder() + "/" + RecoveryCopyName(token, song_path);
  }
  static std::vector<std::string> Tokens(const std::vector<RecoveryCopy>& copies) {
    std::vector<std::string> tokens;
    for (const RecoveryCopy& copy : copies) tokens.push_back(copy.token);
    std::sort(tokens.begin(), tokens.end());
    return tokens;
  }

  ScratchFolder scratch;
  RecoveryStore store{scratch.File("recovery")};
};

TEST_F(LeftoverScanTest, WhatHasNothingToOfferGoesTheRestIsHandedOver) {
  const std::string saved = scratch.File("saved.kan");
  WriteFileBytes(saved, Image(100));
  fs::remove(Leave("1-1", "/songs/never-written.kan", std::chrono::seconds(5)));
  Leave("1-2", saved, std::chrono::seconds(5));  // what its file holds
  WriteFileBytes(Leave("1-3", "/songs/torn.kan", std::chrono::seconds(5)), {'K', 'a', 'n'});
  Leave("1-4", "/songs/lost.kan", std::chrono::seconds(5));
  ASSERT_TRUE(store.Lock());  // this program's own copy is never touched
  const std::string mine = store.NewToken();
  ASSERT_TRUE(store.Write(mine, "", Image(101)));

  LeftoverScan scan(store.Folder());
  LeftoverCopies found = scan.Take();
  EXPECT_TRUE(scan.Finished());
  EXPECT_EQ(Tokens(found.offer), std::vector<std::string>{"1-4"});
  EXPECT_EQ(Tokens(found.damaged), std::vector<std::string>{"1-3"});
  EXPECT_EQ(Tokens(store.List()), (std::vector<std::string>{"1-3", "1-4", mine}));
  EXPECT_TRUE(fs::exists(saved));
  store.Unlock();
}

// Thousands of records left by a full disk or many crashes: one start looks
// at a bounded number of them, those written last, and the next start goes on.
TEST_F(LeftoverScanTest, OneStartLooksAtTheRecordsWrittenLastAndNoMore) {
  constexpr size_t MOST = 10;
  constexpr int RECORDS = 25;
  for (int i = 1; i <= RECORDS; ++i)
    fs::remove(Leave("1-" + std::to_string(i), "/songs/a.kan", std::chrono::seconds(1000 - i)));
  LeftoverScan(store.Folder(), MOST).Take();
  std::vector<std::string> left = Tokens(store.List());
  ASSERT_EQ(left.size(), RECORDS - MOST);
  for (int i = RECORDS - int(MOST) + 1; i <= RECORDS; ++i)
    EXPECT_EQ(std::count(left.begin(), left.end(), "1-" + std::to_string(i)), 0) << i;
  LeftoverScan(store.Folder(), MOST).Take();
  EXPECT_EQ(store.List().size(), RECORDS - 2 * MOST);
}

}  // namespace
