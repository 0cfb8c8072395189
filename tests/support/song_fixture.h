// Builds small songs for tests by placing records straight into a track's pool
// and list, without going through any editing operation.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

#include "model/song.h"
#include "sound/song_voices.h"

struct TestRecord {
  int32_t x = 0;
  uint8_t length = 1;
  uint8_t key = 36;
  uint8_t volume = NO_CHANGE;
  uint8_t pan = NO_CHANGE;

  friend bool operator==(const TestRecord&, const TestRecord&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const TestRecord& r) {
  return out << "{x " << r.x << ", length " << int{r.length} << ", key " << int{r.key}
             << ", volume " << int{r.volume} << ", pan " << int{r.pan} << "}";
}

// A song after Reset, on the heap (the object with its undo ring is large),
// whose voices follow it as in every program.
inline std::unique_ptr<Song> MakeResetSong() {
  static SoundSongHost voices_follow;
  auto song = std::make_unique<Song>();
  song->SetHost(&voices_follow);
  song->Reset();
  return song;
}

// Fills pool slot `slot` of `track` and links it at its place by step. Returns
// null, placing nothing, when the slot is in use or the track already has a
// record at that step.
inline Note* PlaceRecordInSlot(Song& song, int track, int slot, const TestRecord& wanted) {
  TrackInfo& t = song.info.tracks[track];
  Note* record = &t.pool[slot];
  if (record->length != 0 || wanted.length == 0) return nullptr;
  Note* before = nullptr;
  Note* after = t.first;
  while (after && after->x < wanted.x) {
    before = after;
    after = after->next;
  }
  if (after && after->x == wanted.x) return nullptr;
  *record = Note{before, after, wanted.x, wanted.length, wanted.key, wanted.volume, wanted.pan};
  if (before) {
    before->next = record;
  } else {
    t.first = record;
  }
  if (after) after->prev = record;
  return record;
}

// As PlaceRecordInSlot, in the lowest free slot.
inline Note* PlaceRecord(Song& song, int track, const TestRecord& wanted) {
  Note* free_record = song.FindFreeRecord(song.info.tracks[track].pool);
  if (!free_record) return nullptr;
  return PlaceRecordInSlot(song, track,
                           static_cast<int>(free_record - song.info.tracks[track].pool), wanted);
}

inline void FillTrack(Song& song, int track, std::initializer_list<TestRecord> records) {
  for (const TestRecord& r : records) PlaceRecord(song, track, r);
}

// A track's records in list order.
inline std::vector<TestRecord> TrackRecords(const Song& song, int track) {
  std::vector<TestRecord> out;
  for (const Note* r = song.info.tracks[track].first; r; r = r->next) {
    out.push_back(TestRecord{r->x, r->length, r->key, r->volume, r->pan});
  }
  return out;
}

inline std::vector<int32_t> TrackSteps(const Song& song, int track) {
  std::vector<int32_t> out;
  for (const Note* r = song.info.tracks[track].first; r; r = r->next) out.push_back(r->x);
  return out;
}

// The pool slots of a track's records in list order.
inline std::vector<int> TrackSlots(const Song& song, int track) {
  std::vector<int> out;
  const Note* pool = song.info.tracks[track].pool;
  for (const Note* r = song.info.tracks[track].first; r; r = r->next) {
    out.push_back(static_cast<int>(r - pool));
  }
  return out;
}
