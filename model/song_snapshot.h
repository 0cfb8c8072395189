// A copy of the song's content taken on the user-interface thread, in list
// order, that another thread may encode and write while the song goes on
// changing. It holds only what a song file holds.
#pragma once

#include <cstdint>
#include <vector>

#include "model/song.h"

struct NoteValues {
  int32_t x = 0;
  uint8_t length = 0;
  uint8_t key = NO_CHANGE;
  uint8_t volume = NO_CHANGE;
  uint8_t pan = NO_CHANGE;
};

struct SongSnapshot {
  SongInfo info;  // the header; its pool and first links stay null
  std::vector<NoteValues> tracks[TRACK_COUNT];
};

SongSnapshot TakeSongSnapshot(const Song& song);
