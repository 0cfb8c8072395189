// Checks a song's track lists against the four list invariants:
//   EXPECT_TRUE(SongListsAreValid(song));
// A failure names the track and the pool slot where the list goes wrong.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "model/song.h"

inline bool PoolContains(const Note* pool, const Note* record) {
  return record >= pool && record < pool + NOTES_PER_TRACK;
}

// A record as a freshly allocated pool holds it.
inline bool RecordIsFresh(const Note& n) {
  return n.prev == nullptr && n.next == nullptr && n.length == 0 && n.key == NO_CHANGE &&
         n.volume == NO_CHANGE && n.pan == NO_CHANGE;
}

// The list of one track is threaded through its own pool, back links match,
// steps strictly increase, and it holds exactly the pool's records in use.
inline ::testing::AssertionResult TrackListIsValid(const Song& song, int track) {
  const TrackInfo& t = song.info.tracks[track];
  if (!t.pool) return ::testing::AssertionFailure() << "track " << track << " has no pool";
  int listed = 0;
  const Note* previous = nullptr;
  for (const Note* r = t.first; r; previous = r, r = r->next) {
    if (!PoolContains(t.pool, r)) {
      return ::testing::AssertionFailure()
             << "track " << track << ": list record " << listed << " lies outside the pool";
    }
    const auto slot = r - t.pool;
    if (++listed > NOTES_PER_TRACK) {
      return ::testing::AssertionFailure() << "track " << track << ": the list has a cycle";
    }
    if (r->length == 0) {
      return ::testing::AssertionFailure()
             << "track " << track << ": free record in the list (slot " << slot << ")";
    }
    if (r->prev != previous) {
      return ::testing::AssertionFailure()
             << "track " << track << ": wrong prev link at slot " << slot;
    }
    if (previous && r->x <= previous->x) {
      return ::testing::AssertionFailure() << "track " << track << ": step " << r->x << " at slot "
                                           << slot << " does not follow step " << previous->x;
    }
  }
  int in_use = 0;
  for (int i = 0; i < NOTES_PER_TRACK; ++i) in_use += t.pool[i].length != 0;
  if (in_use != listed) {
    return ::testing::AssertionFailure()
           << "track " << track << ": " << in_use << " records in use but " << listed << " listed";
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SongListsAreValid(const Song& song) {
  for (int t = 0; t < TRACK_COUNT; ++t) {
    auto result = TrackListIsValid(song, t);
    if (!result) return result;
  }
  return ::testing::AssertionSuccess();
}
