// Songs for the export tests, stated as short tables of records.
#pragma once

#include "model/song.h"
#include "support/song_fixture.h"

inline Note* AddRecord(Song& song, int track, int32_t x, int length, int key, int volume = 200,
                       int pan = NO_CHANGE) {
  return PlaceRecord(song, track,
                     TestRecord{x, uint8_t(length), uint8_t(key), uint8_t(volume), uint8_t(pan)});
}

// A fresh song with the loop range given, every track empty.
inline void ResetSong(Song& song, int32_t loop_start = 0, int32_t loop_end = 16384) {
  song.Reset();
  song.info.loop_start = loop_start;
  song.info.loop_end = loop_end;
}
