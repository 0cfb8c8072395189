// The Memory Usage table: each track's used and free records.
#pragma once

#include <array>
#include <string>

#include "model/song.h"

struct PoolUsageRow {
  std::string label;  // "1".."8", "Q".."I"
  int used = 0;
  int free = 0;
};

std::array<PoolUsageRow, TRACK_COUNT> MemoryUsageRows(const Song& song);
