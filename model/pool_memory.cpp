#include "model/pool_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

constexpr size_t POOL_BYTES = sizeof(Note) * NOTES_PER_TRACK;

size_t WholePages(size_t bytes) {
  const long page = sysconf(_SC_PAGESIZE);
  const size_t size = page > 0 ? size_t(page) : 4096;
  return (bytes + size - 1) / size * size;
}

// Records in a whole number of pages of 4 KB (4096 × 3 = 24 × 512): the
// file is written from this many at a time.
constexpr size_t FRESH_CHUNK_RECORDS = 512;
static_assert(POOL_BYTES % (FRESH_CHUNK_RECORDS * sizeof(Note)) == 0);

// Never one of the standard descriptors, even when one was closed at the
// start: a print to it would otherwise land in the records.
int AboveStandardDescriptors(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close(fd);
  return moved;
}

// A file in memory of `bytes` bytes starting with one pool of fresh records,
// sealed so that nothing can change it any more, or -1.
int MakeFreshFile(size_t bytes) {
  const int fd =
      AboveStandardDescriptors(memfd_create("kantiva-fresh-pool", MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (fd < 0) return -1;
  const std::vector<Note> fresh(FRESH_CHUNK_RECORDS);
  const char* data = reinterpret_cast<const char*>(fresh.data());
  const size_t chunk = fresh.size() * sizeof(Note);
  bool ok = ftruncate(fd, off_t(bytes)) == 0;
  for (size_t offset = 0; ok && offset < POOL_BYTES; offset += chunk) {
    ok = pwrite(fd, data, chunk, off_t(offset)) == ssize_t(chunk);
  }
  ok = ok && fcntl(fd, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0;
  if (!ok) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

PoolMemory::PoolMemory() : stride_(WholePages(POOL_BYTES)) {
  fresh_file_ = MakeFreshFile(stride_);
  if (fresh_file_ >= 0) {
    void* area =
        mmap(nullptr, stride_ * TRACK_COUNT, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    base_ = area == MAP_FAILED ? nullptr : static_cast<char*>(area);
    bool mapped = base_ != nullptr;
    for (int t = 0; mapped && t < TRACK_COUNT; ++t) mapped = MapFresh(t);
    if (mapped) return;
    if (base_) munmap(base_, stride_ * TRACK_COUNT);
    base_ = nullptr;
    close(fresh_file_);
    fresh_file_ = -1;
  }
  plain_ = new Note[size_t(TRACK_COUNT) * NOTES_PER_TRACK];
}

PoolMemory::~PoolMemory() {
  if (base_) munmap(base_, stride_ * TRACK_COUNT);
  if (fresh_file_ >= 0) close(fresh_file_);
  delete[] plain_;
}

Note* PoolMemory::Pool(int track) const {
  if (plain_) return plain_ + size_t(track) * NOTES_PER_TRACK;
  return reinterpret_cast<Note*>(base_ + size_t(track) * stride_);
}

// A new view replaces the old one in place, its written pages with it.
bool PoolMemory::MapFresh(int track) {
  void* at = base_ + size_t(track) * stride_;
  return mmap(at, stride_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fresh_file_, 0) == at;
}

void PoolMemory::Refresh(int track) {
  if (base_ && MapFresh(track)) return;
  Note* pool = Pool(track);
  std::fill(pool, pool + NOTES_PER_TRACK, Note{});
}
