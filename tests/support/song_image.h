// The whole editable state of a song as plain numbers: the header and every
// record of every pool, links as slot numbers. Two equal images are the same
// song bit for bit, free records and list threading included.
#pragma once

#include <cstdint>
#include <vector>

#include "model/song.h"

inline std::vector<int64_t> SongImage(const Song& song) {
  std::vector<int64_t> image;
  const SongInfo& info = song.info;
  for (int64_t v :
       {int64_t{info.wait}, int64_t{info.beats_per_measure}, int64_t{info.steps_per_beat},
        int64_t{info.loop_start}, int64_t{info.loop_end}}) {
    image.push_back(v);
  }
  for (const TrackInfo& t : info.tracks) {
    auto slot = [&t](const Note* n) -> int64_t { return n ? n - t.pool : -1; };
    image.insert(image.end(), {t.freq, t.wave, t.pipi, slot(t.first)});
    for (int i = 0; i < NOTES_PER_TRACK; ++i) {
      const Note& n = t.pool[i];
      image.insert(image.end(),
                   {slot(n.prev), slot(n.next), n.x, n.length, n.key, n.volume, n.pan});
    }
  }
  return image;
}
