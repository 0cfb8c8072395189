/*
 * Exercises a folder of recovery copies, where each copy is a song image with a record of its
 * token, owner and song path. Writing makes the running process the owner, and a lock file per
 * process tells whether an owner still runs; a copy is left over when its owner is nobody or no
 * longer holds a valid lock. The tests stand in for crashed programs by handing copies to an ended
 * process, then follow copies as they are taken, renamed, torn or set aside. Lock comes before
 * LeftOver, since without it even this process's own copies count as left over.
 */
#include "files/recovery_store.h"

#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "files/process_identity.h"
#include "files/song_writer.h"
#include "support/scratch_folder.h"
#include "support/song_fixture.h"

namespace {

// The id of a process that has ended (and been reaped).
long DeadPid() {
  // The child leaves by _exit so that it doesn't run the test program's exit handlers or flush its
  // copied buffers. Waiting for it matters: an unreaped child keeps its process id in use.
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// The wait value goes into the image, so images made with 100, 101 and 102 differ and a test can
// tell which write a copy holds.
std::vector<uint8_t> SongImage(uint16_t wait) {
  auto song = MakeResetSong();
  song->info.wait = wait;
  PlaceRecord(*song, 0, {0, 4, 40});
  return EncodeSong(*song);
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

class Store : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  // Must stay below scratch: members are initialised in order of declaration, and the store's path
  // comes from that folder.
  RecoveryStore store{scratch.File("recovery")};
};

TEST_F(Store, ALockCountsOnlyForTheProcessThatWroteIt) {
  ASSERT_TRUE(store.Lock());
  const long dead = DeadPid();
  const long parent = getppid();
  ProcessIdentity reused = RunningProcess(parent);  // the number, but another start
  reused.start_ticks += 1;
  // The parent is certain to be running, so only the changed boot id can make this lock invalid.
  ProcessIdentity parent_elsewhere = RunningProcess(parent);
  parent_elsewhere.boot_id = "another-boot";
  struct Case {
    const char* what;
    long pid;
    std::string lock;  // "" = no lock file written
    bool running;
  } cases[] = {
      {"this program", getpid(), "", true},
      {"a process that ended", dead, FormatProcessIdentity({dead, 1, ThisProcess().boot_id}),
       false},
      {"a reused process id", parent, FormatProcessIdentity(reused), false},
      {"a process of an earlier boot", parent, FormatProcessIdentity(parent_elsewhere), false},
      {"a running process", parent, FormatProcessIdentity(RunningProcess(parent)), true},
      {"a damaged lock", parent, "garbage", false},
      {"no lock", dead + 1000000, "", false},
      {"nobody", 0, "", false},
  };
  for (const Case& c : cases) {
    // The rows for the parent write to the same lock file, each replacing the last one's text just
    // before it is checked. This program's row writes nothing because Lock has already made its
    // file.
    if (!c.lock.empty()) WriteText(store.LockPath(c.pid), c.lock + "\n");
    EXPECT_EQ(store.IsOwnerRunning(c.pid), c.running) << c.what;
  }
  store.Unlock();
  // This process is plainly still running, so it is the lock and not the process id alone that
  // decides.
  EXPECT_FALSE(store.IsOwnerRunning(getpid()));
}

TEST_F(Store, OnlyCopiesNobodyRunningOwnsAreLeftOver) {
  ASSERT_TRUE(store.Lock());
  const std::string mine = store.NewToken();
  ASSERT_TRUE(store.Write(mine, "/songs/mine.kan", SongImage(100)));
  const std::string crashed = "99999999-1";
  ASSERT_TRUE(store.Write(crashed, "/songs/lost.kan", SongImage(101)));
  // Write has recorded this process as owner; passing the copy to an ended process is what makes
  // it look crashed. Owner 0, used for the next copy, means nobody.
  ASSERT_TRUE(store.SetOwner(crashed, DeadPid()));
  const std::string discarded = "99999999-2";
  ASSERT_TRUE(store.Write(discarded, "", SongImage(102)));
  ASSERT_TRUE(store.SetOwner(discarded, 0));

  std::vector<RecoveryCopy> left = store.LeftOver();
  ASSERT_EQ(left.size(), 2u);
  for (const RecoveryCopy& copy : left) EXPECT_NE(copy.token, mine);
  EXPECT_EQ(store.List().size(), 3u);
  // A second program starting now sees the same: this one still runs.
  RecoveryStore other(store.Folder());
  EXPECT_EQ(other.LeftOver().size(), 2u);
  store.Unlock();
  // With the lock gone, this process's own copy joins the crashed and the discarded one: 2 + 1 =
  // 3.
  EXPECT_EQ(other.LeftOver().size(), 3u);
}

TEST_F(Store, TwoProgramsOfferedTheSameCopyNeverBothTakeIt) {
  ASSERT_TRUE(store.Lock());
  const std::string crashed = "99999999-1";
  ASSERT_TRUE(store.Write(crashed, "/songs/lost.kan", SongImage(101)));
  ASSERT_TRUE(store.SetOwner(crashed, DeadPid()));
  const std::string copy_path = store.List().at(0).copy_path;

  EXPECT_TRUE(store.Take(crashed, "1-1"));
  // The first Take replaced the token, so the old one no longer names a copy.
  EXPECT_FALSE(store.Take(crashed, "2-1"));  // the second asks too late
  std::vector<RecoveryCopy> copies = store.List();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].token, "1-1");
  EXPECT_EQ(copies[0].owner, getpid());
  // Taking changes the token and owner only; the image keeps its old file name until the next
  // Write.
  EXPECT_EQ(copies[0].copy_path, copy_path);
  EXPECT_EQ(copies[0].song_path, "/songs/lost.kan");
  EXPECT_TRUE(store.LeftOver().empty());
  // Writing the taken copy renames it after its new token.
  ASSERT_TRUE(store.Write("1-1", "/songs/lost.kan", SongImage(102)));
  EXPECT_FALSE(std::filesystem::exists(copy_path));
  EXPECT_EQ(ReadFileBytes(store.List().at(0).copy_path), SongImage(102));
}

TEST_F(Store, ACopyLeftByAnEarlierProcessWithThisIdIsLeftOver) {
  const std::string earlier = std::to_string(getpid()) + "-1";
  // Written before Lock, as a former process with the same id would have left it. Once this
  // process has locked, the copy reads as owned by nobody, and NewToken has to pass over the token
  // already in use.
  ASSERT_TRUE(store.Write(earlier, "/songs/before-restart.kan", SongImage(100)));
  ASSERT_EQ(store.List().at(0).owner, getpid());
  ASSERT_TRUE(store.Lock());
  ASSERT_EQ(store.LeftOver().size(), 1u);
  EXPECT_EQ(store.LeftOver()[0].owner, 0);
  EXPECT_NE(store.NewToken(), earlier);
}

TEST_F(Store, ACopyIsNamedAfterItsSongAndFollowsARename) {
  const std::string token = store.NewToken();
  ASSERT_TRUE(store.Write(token, "", SongImage(100)));
  EXPECT_EQ(store.List().at(0).copy_path, store.Folder() + "/" + token + ".Untitled.kan");
  // Writing again under the same token replaces the copy instead of adding one, and the file under
  // the former name goes.
  ASSERT_TRUE(store.Write(token, "/songs/Tune.kan", SongImage(101)));
  std::vector<RecoveryCopy> copies = store.List();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].copy_path, store.Folder() + "/" + token + ".Tune.kan");
  EXPECT_EQ(copies[0].song_path, "/songs/Tune.kan");
  EXPECT_EQ(ReadFileBytes(copies[0].copy_path), SongImage(101));
  EXPECT_FALSE(std::filesystem::exists(store.Folder() + "/" + token + ".Untitled.kan"));
  EXPECT_NE(store.NewToken(), token);
  store.Remove(token);
  EXPECT_TRUE(store.List().empty());
}

// A song's name may take all 255 bytes; its copy, the token before the name, must be written all the same.
TEST_F(Store, ASongOfTheLongestNameHasItsCopy) {
  const std::string token = store.NewToken();
  // The name with its extension is already NAME_MAX bytes, so no token fits in front of it uncut.
  // The full song path must still come back from the record.
  const std::string song = "/songs/" + std::string(NAME_MAX - 4, 'l') + ".kan";
  ASSERT_TRUE(store.Write(token, song, SongImage(100)));
  const std::vector<RecoveryCopy> copies = store.List();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].song_path, song);
  EXPECT_FALSE(copies[0].missing || copies[0].damaged);
  EXPECT_EQ(ReadFileBytes(copies[0].copy_path), SongImage(100));
}

TEST_F(Store, ATornOrMissingCopyIsNeverWhole) {
  const std::string torn = store.NewToken();
  ASSERT_TRUE(store.Write(torn, "/songs/a.kan", SongImage(100)));
  std::vector<uint8_t> image = SongImage(100);
  image.resize(image.size() - 3);
  // Relies on this being the only copy so far; once the second is written, position 0 could be
  // either.
  WriteFileBytes(store.List().at(0).copy_path, image);
  // A FIFO of a copy's name is damaged too, and reading it never waits.
  const std::string fifo = "99999999-1";
  ASSERT_TRUE(store.Write(fifo, "/songs/f.kan", SongImage(100)));
  const std::string fifo_path = store.Folder() + "/" + RecoveryCopyName(fifo, "/songs/f.kan");
  // mkfifo fails on a name that exists, so the real copy has to go first.
  ASSERT_EQ(unlink(fifo_path.c_str()), 0);
  ASSERT_EQ(mkfifo(fifo_path.c_str(), 0600), 0);
  const std::string never_written = store.NewToken();
  // A record made by hand with no image beside it: such a copy is missing, not damaged.
  WriteText(store.InfoPath(never_written),
            "copy=" + never_written + ".b.kan\nowner=0\nsong=/songs/b.kan\n");
  for (const RecoveryCopy& copy : store.List()) {
    if (copy.token == torn || copy.token == fifo) {
      EXPECT_TRUE(copy.damaged && !copy.missing) << copy.token;
    }
    if (copy.token == never_written) {
      EXPECT_TRUE(copy.missing && !copy.damaged);
    }
  }
  store.SetAside(torn);
  store.SetAside(fifo);
  // Setting aside takes both damaged copies off the list, which leaves the one whose image is
  // missing.
  EXPECT_EQ(store.List().size(), 1u);
}

}  // namespace
