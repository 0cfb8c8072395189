// Random edits, undos and redos against a record of every state the song went
// through: each restore must give back the pools bit for bit, links included.
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "model/song.h"
#include "support/song_fixture.h"
#include "support/song_invariants.h"

namespace {

// FNV-1a over the header and every record of every pool, links as slot numbers.
uint64_t Fingerprint(const Song& song) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](int64_t v) {
    h ^= static_cast<uint64_t>(v);
    h *= 1099511628211ull;
  };
  const SongInfo& info = song.info;
  for (int64_t v :
       {int64_t{info.wait}, int64_t{info.beats_per_measure}, int64_t{info.steps_per_beat},
        int64_t{info.loop_start}, int64_t{info.loop_end}}) {
    mix(v);
  }
  for (const TrackInfo& t : info.tracks) {
    auto slot = [&t](const Note* n) -> int64_t { return n ? n - t.pool : -1; };
    mix(t.freq);
    mix(t.wave);
    mix(t.pipi);
    mix(slot(t.first));
    for (int i = 0; i < NOTES_PER_TRACK; ++i) {
      const Note& n = t.pool[i];
      const uint64_t links = uint64_t(slot(n.prev) & 0xffff) | uint64_t(slot(n.next) & 0xffff)
                                                                   << 16;
      const uint64_t values = uint64_t(n.length) | uint64_t(n.key) << 8 | uint64_t(n.volume) << 16 |
                              uint64_t(n.pan) << 24;
      mix(static_cast<int64_t>(links ^ values << 32));
      mix(n.x);
    }
  }
  return h;
}

// The k-th record of a track's list, counting round; null when it is empty.
const Note* SomeRecord(const Song& song, int track, unsigned k) {
  const int count = song.CountRecords(track);
  if (count == 0) return nullptr;
  const Note* r = song.info.tracks[track].first;
  for (unsigned i = k % count; i > 0; --i) r = r->next;
  return r;
}

// Few tracks and steps, so that lists get long and removals leave stale links.
void RandomChange(Song& song, std::mt19937& random) {
  const int track = static_cast<int>(random() % 3) * 7;  // tracks 0, 7 and 14
  song.current_track = static_cast<int8_t>(track);
  const Note* some = SomeRecord(song, track, random());
  switch (random() % 5) {
    case 0:
    case 1:
      PlaceRecord(song, track,
                  {.x = int32_t(random() % 32),
                   .length = uint8_t(1 + random() % 3),
                   .key = uint8_t(random() % 96)});
      break;
    case 2:
      if (some) song.RemoveRecordAt(some->x);
      break;
    case 3:
      if (some) song.RemoveNoteAt(some->x, some->key);
      break;
    default:
      song.info.wait = static_cast<uint16_t>(1 + random() % 500);
      song.info.tracks[random() % TRACK_COUNT].wave = static_cast<uint8_t>(random() % 42);
      break;
  }
}

TEST(UndoRandom, EveryRestoreGivesBackTheStateExactly) {
  EnablePressNoteStretch = 1;
  auto song = MakeResetSong();
  song->ClearHistory();
  std::mt19937 random(12345);
  std::vector<uint64_t> states = {Fingerprint(*song)};
  size_t shown = 0;
  int undos = 0, redos = 0;
  for (int step = 0; step < 300; ++step) {
    const unsigned choice = random() % 10;
    if (choice < 5) {
      song->PushUndo();
      RandomChange(*song, random);
      states.resize(shown + 1);
      states.push_back(Fingerprint(*song));
      ++shown;
    } else if (choice < 8) {
      if (song->Undo() != 1) {
        ASSERT_GT(shown, 0u);
        --shown;
        ++undos;
      }
    } else if (song->Redo() != 1) {
      ++shown;
      ++redos;
    }
    ASSERT_LT(shown, states.size()) << "step " << step;
    ASSERT_EQ(Fingerprint(*song), states[shown]) << "step " << step;
    if (step % 25 == 0) {
      ASSERT_TRUE(SongListsAreValid(*song)) << "step " << step;
    }
  }
  EXPECT_GT(undos, 25);
  EXPECT_GT(redos, 10);
  ResetPreferencesToDefaults();
}

}  // namespace
