/*
 * Fills one row per track in track order, pairing the song's pool counts with a one-character
 * label picked by track index.
 */
#include "dialogs/memory_usage_dialog.h"

std::array<PoolUsageRow, TRACK_COUNT> MemoryUsageRows(const Song& song) {
  static const char TRACK_LETTERS[] = "12345678QWERTYUI";
  std::array<PoolUsageRow, TRACK_COUNT> rows;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    rows[t].label = std::string(1, TRACK_LETTERS[t]);
    song.CountPoolUsage(t, rows[t].used, rows[t].free);
  }
  return rows;
}
