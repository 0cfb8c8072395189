// The pools' memory: fresh at the start, fresh again after a refresh whatever
// was written, in place, and each pool apart from the others.
#include "model/pool_memory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/song_invariants.h"

namespace {

struct WriteCase {
  const char* name;
  int first;  // records first..last of the pool are written
  int last;
};

// googletest finds this overload by argument lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// The first and last records lie at the pool's bounds, where a refresh that stops short would
// show.
const WriteCase WRITE_CASES[] = {
    {"TheFirstRecord", 0, 0},
    {"TheLastRecord", NOTES_PER_TRACK - 1, NOTES_PER_TRACK - 1},
    {"RecordsAcrossAPageEdge", 160, 180},
    {"EveryRecord", 0, NOTES_PER_TRACK - 1},
};

::testing::AssertionResult PoolIsFresh(const Note* pool) {
  // Stops at the first record that is not fresh and names it, so a failure does not print
  // thousands of lines.
  for (int i = 0; i < NOTES_PER_TRACK; ++i) {
    if (!RecordIsFresh(pool[i]))
      return ::testing::AssertionFailure() << "record " << i << " is not fresh";
  }
  return ::testing::AssertionSuccess();
}

void Write(Note* pool, int first, int last) {
  for (int i = first; i <= last; ++i) {
    // The links point at the record itself and x is its index, so a record can be checked against
    // its slot.
    pool[i] = Note{&pool[i], &pool[i], i, 3, 40, 100, 6};
  }
}

class PoolMemoryWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PoolMemoryWrites, ARefreshMakesThePoolFreshInPlaceAndLeavesTheOthers) {
  const WriteCase& c = GetParam();
  PoolMemory memory;
  for (int t = 0; t < TRACK_COUNT; ++t) ASSERT_TRUE(PoolIsFresh(memory.Pool(t))) << "track " << t;
  Note* pool = memory.Pool(5);
  Write(pool, c.first, c.last);
  // The pool above gets the same writes but no refresh, so a refresh that reaches too far would
  // wipe them.
  Write(memory.Pool(6), c.first, c.last);

  memory.Refresh(5);

  // The address must not move: the pointer taken before the refresh is used again below.
  EXPECT_EQ(memory.Pool(5), pool);
  EXPECT_TRUE(PoolIsFresh(pool));
  EXPECT_EQ(memory.Pool(6)[c.last].x, c.last) << "the next pool lost its records";
  EXPECT_TRUE(PoolIsFresh(memory.Pool(4)));
  // A refreshed pool is written again as any other.
  Write(pool, c.first, c.last);
  EXPECT_EQ(pool[c.first].length, 3);
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PoolMemoryWrites, ::testing::ValuesIn(WRITE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PoolMemory, PoolsDoNotOverlap) {
  PoolMemory memory;
  // Comparing neighbours is enough: when each pool starts at or after the end of the one before,
  // no two can overlap.
  for (int t = 0; t + 1 < TRACK_COUNT; ++t) {
    EXPECT_GE(memory.Pool(t + 1), memory.Pool(t) + NOTES_PER_TRACK) << "track " << t;
  }
}

// The descriptors of this process's files of fresh records.
std::vector<int> FreshFiles() {
  std::vector<int> fds;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // With the error_code overload an unreadable link gives an empty path, which fails the prefix
    // test, and does not throw.
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (target.find("/memfd:kantiva-fresh-pool") == 0)
      fds.push_back(std::stoi(entry.path().filename().string()));
  }
  return fds;
}

TEST(PoolMemory, NothingCanChangeTheFreshRecordsNorPrintIntoThem) {
  PoolMemory memory;
  const std::vector<int> fds = FreshFiles();
  ASSERT_FALSE(fds.empty()) << "the pools are plain memory on this system";
  for (int fd : fds) {
    EXPECT_GT(fd, STDERR_FILENO) << "a standard descriptor would take prints";
    const char garbage[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Cleared so that a value left by an earlier call cannot pass for the result of this write.
    errno = 0;
    EXPECT_EQ(pwrite(fd, garbage, sizeof garbage, 0), -1);
    // EPERM is how a write seal answers; a descriptor merely opened for reading would give EBADF.
    EXPECT_EQ(errno, EPERM);
  }
  // Comes after the write attempts, so garbage that got into the fresh records could show up in
  // the pool.
  memory.Refresh(0);
  EXPECT_TRUE(PoolIsFresh(memory.Pool(0)));
}

}  // namespace
