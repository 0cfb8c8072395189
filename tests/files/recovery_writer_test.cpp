#include "files/recovery_writer.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include <gtest/gtest.h>

#include "files/song_file.h"
#include "files/song_writer.h"
#include "song_test_support.h"
#include "support/scratch_folder.h"
#include "support/song_fixture.h"

namespace {

// With no copy, or more than one, the result is empty and cannot equal an encoded song, so a stray
// copy fails the comparison too.
std::vector<uint8_t> OnlyCopy(const RecoveryStore& store) {
  std::vector<RecoveryCopy> copies = store.List();
  return copies.size() == 1 ? ReadFileBytes(copies[0].copy_path) : std::vector<uint8_t>{};
}

// A song with every kind of record, on both kinds of track.
void FillSong(Song& song, int notes, uint8_t drum) {
  song.info.wait = 97;
  song.info.loop_start = 16;
  song.info.tracks[9].wave = drum;
  for (int i = 0; i < notes; ++i) {
    PlaceRecord(song, i % TRACK_COUNT,
                {i * 3, static_cast<uint8_t>(1 + i % 200), static_cast<uint8_t>(i % 96),
                 static_cast<uint8_t>(i % 255), static_cast<uint8_t>(i % 13)});
  }
  PlaceRecord(song, 2, {100000, 1, NO_CHANGE, 90, NO_CHANGE});  // a pan/volume event
}

TEST(RecoveryWriter, TheCopyIsByteForByteWhatASaveWrites) {
  MessageRecorder messages;
  struct Case {
    const char* what;
    int notes;
    uint8_t drum;
  } cases[] = {{"an empty song", 0, 0}, {"a Kan-02 song", 300, 3}, {"a Kan-03 song", 3000, 20}};
  for (const Case& c : cases) {
    ScratchFolder scratch;
    RecoveryStore store(scratch.File("recovery"));
    auto song = MakeResetSong();
    FillSong(*song, c.notes, c.drum);
    ASSERT_TRUE(Save(*song, scratch.File("saved.kan").c_str()));
    {
      RecoveryWriter writer(store);
      writer.Submit({"1-1", "/songs/a.kan", TakeSongSnapshot(*song)});
      writer.Flush();
      EXPECT_EQ(writer.Written(), 1) << c.what;
    }
    EXPECT_EQ(OnlyCopy(store), ReadFileBytes(scratch.File("saved.kan"))) << c.what;
  }
}

TEST(RecoveryWriter, WritesTheStateOfTheSnapshotWhileTheSongChanges) {
  ScratchFolder scratch;
  RecoveryStore store(scratch.File("recovery"));
  auto song = MakeResetSong();
  FillSong(*song, 500, 0);
  // Encoded before the snapshot and the reset, because afterwards the song no longer holds this
  // state.
  const std::vector<uint8_t> expected = EncodeSong(*song);
  RecoveryWriter writer(store);
  writer.Submit({"1-1", "", TakeSongSnapshot(*song)});
  song->Reset();  // the song goes on at once
  writer.Flush();
  EXPECT_EQ(OnlyCopy(store), expected);
}

// In a child of its own: a mount namespace with a small tmpfs as the
// recovery folder. Exit codes: 0 passed, 77 no tmpfs here, others a fault.
int FullDiskTrial(const std::string& folder) {
  if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 77;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) return 77;
  RecoveryStore store(folder);
  auto song = MakeResetSong();
  FillSong(*song, 20, 0);
  const std::vector<uint8_t> first = EncodeSong(*song);
  RecoveryWriter writer(store);
  writer.Submit({"1-1", "/songs/a.kan", TakeSongSnapshot(*song)});
  writer.Flush();
  if (OnlyCopy(store) != first) return 1;
  // Fill what is left with a file of its own, then ask for a copy that cannot fit.
  {
    std::ofstream filler(folder + "/filler", std::ios::binary);
    std::vector<char> block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  FillSong(*song, 4000, 0);
  writer.Submit({"1-1", "/songs/a.kan", TakeSongSnapshot(*song)});
  writer.Flush();
  if (writer.FailuresInARow() != 1 || writer.LastError() != ENOSPC) return 2;
  if (OnlyCopy(store) != first) return 3;
  unlink((folder + "/filler").c_str());
  // No temporary file stays behind: only the copy, its record and the lock.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
  if (entries != 3) return 4;
  return 0;
}

TEST(RecoveryWriter, AFullDiskLeavesTheOldCopyWhole) {
  ScratchFolder scratch;
  const std::string folder = scratch.File("small");
  std::filesystem::create_directory(folder);
  pid_t child = fork();
  if (child == 0) _exit(FullDiskTrial(folder));
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot mount a small tmpfs here";
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: first copy, 2: no full disk seen, 3: old copy harmed, 4: leftovers";
}

}  // namespace
