// What the song object allocates once: the live pools and the undo slots.
// Internal to model/.
#pragma once

#include <cstdint>

#include "model/pool_memory.h"
#include "model/song.h"

// A pool record as the undo ring keeps it: the two links become 16-bit slot
// numbers, which halves the size of each of the 32 copies.
struct PackedNote {
  uint16_t prev;
  uint16_t next;
  int32_t x;
  uint8_t length;
  uint8_t key;
  uint8_t volume;
  uint8_t pan;
};
static_assert(sizeof(PackedNote) == 12);

constexpr uint16_t NO_SLOT = 0xffff;
static_assert(NOTES_PER_TRACK < NO_SLOT);

struct PackedTrackInfo {
  uint16_t freq;
  uint8_t wave;
  uint8_t pipi;
  uint16_t first;
};

struct PackedHeader {
  uint16_t wait;
  uint8_t beats_per_measure;
  uint8_t steps_per_beat;
  uint16_t notes_per_track;
  int32_t loop_start;
  int32_t loop_end;
  PackedTrackInfo tracks[TRACK_COUNT];
};

// Copies the header's own fields and each track's instrument settings between
// the live header, a GetInfo copy and a snapshot; the lists are not touched.
template <typename From, typename To>
void CopyHeaderFields(const From& from, To& to) {
  to.wait = from.wait;
  to.beats_per_measure = from.beats_per_measure;
  to.steps_per_beat = from.steps_per_beat;
  to.notes_per_track = from.notes_per_track;
  to.loop_start = from.loop_start;
  to.loop_end = from.loop_end;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    to.tracks[t].freq = from.tracks[t].freq;
    to.tracks[t].wave = from.tracks[t].wave;
    to.tracks[t].pipi = from.tracks[t].pipi;
  }
}

struct Snapshot {
  PackedHeader header;
  PackedNote notes[TRACK_COUNT][NOTES_PER_TRACK];
};

struct Song::Storage {
  PoolMemory pools;
  Snapshot slots[UNDO_SLOTS];
};
