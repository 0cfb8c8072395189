// The memory of the sixteen note pools. Every pool starts as a private,
// copy-on-write view of one shared set of fresh records, so a pool costs
// memory only for the pages its records have been written in: a new song
// costs next to nothing, a short one a few pages. Making a pool fresh again
// drops the pages written in it instead of writing its 96 KB once more. Where
// the system offers no such views the pools are plain memory, filled.
// Internal to model/.
#pragma once

#include <cstddef>

#include "model/song.h"

class PoolMemory {
 public:
  PoolMemory();
  ~PoolMemory();
  PoolMemory(const PoolMemory&) = delete;
  PoolMemory& operator=(const PoolMemory&) = delete;

  // NOTES_PER_TRACK records; the address never changes.
  Note* Pool(int track) const;
  // Every record of the pool free, with null links, length 0 and key, volume
  // and pan NO_CHANGE.
  void Refresh(int track);

 private:
  bool MapFresh(int track);

  int fresh_file_ = -1;  // one pool of fresh records, the source of every view
  size_t stride_ = 0;    // bytes from one pool to the next: a pool rounded up to whole pages
  char* base_ = nullptr;
  Note* plain_ = nullptr;  // the pools when there are no views
};
