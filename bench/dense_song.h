// A dense song for the view's benchmarks: every track holds a full pool of
// notes spread over the octaves, with pan and volume marks.
#pragma once

#include "model/song.h"

inline void FillDenseSong(Song& song) {
  song.Reset();
  song.ClearHistory();
  for (int t = 0; t < TRACK_COUNT; ++t) {
    TrackInfo& track = song.info.tracks[t];
    Note* previous = nullptr;
    for (int i = 0; i < NOTES_PER_TRACK; ++i) {
      Note* n = &track.pool[(i * 1237) % NOTES_PER_TRACK];
      const uint8_t key = uint8_t(24 + (i * 7 + t * 5) % 60);
      const uint8_t volume = i % 3 ? NO_CHANGE : uint8_t(i % 255);
      const uint8_t pan = i % 4 ? NO_CHANGE : uint8_t(i % 13);
      *n = Note{previous, nullptr, i * 2 + (t % 2), uint8_t(1 + i % 4), key, volume, pan};
      if (previous)
        previous->next = n;
      else
        track.first = n;
      previous = n;
    }
  }
}
