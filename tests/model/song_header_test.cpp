/*
 * Checks how a song's header is reset, read and written. The tests build a song, disturb or fill
 * it, call Reset, GetInfo or SetInfo, and compare the header, the pools and the list heads with
 * the expected state. GetInfo fills a copy of the header values; SetInfo takes such a header plus
 * flags that choose which parts to take over. SET_ALLOC stands apart from the other flags because
 * it also throws the notes away.
 */
#include <gtest/gtest.h>

#include "model/song.h"
#include "support/recording_host.h"
#include "support/song_fixture.h"
#include "support/song_invariants.h"

namespace {

TEST(SongReset, GivesTheNewSongDefaults) {
  auto song = MakeResetSong();
  // Dirties the notes, the track choice, the wait and the defaults first; the song was already
  // reset, so a Reset that did nothing would otherwise pass.
  FillTrack(*song, 3, {{.x = 1}, {.x = 2}});
  song->current_track = 5;
  song->info.wait = 60;
  song->default_pan[2] = 1;
  song->default_volume[2] = 9;
  song->Reset();

  SongInfo info;
  song->GetInfo(info);
  EXPECT_EQ(info.wait, 128);
  EXPECT_EQ(info.beats_per_measure, 4);
  EXPECT_EQ(info.steps_per_beat, 4);
  EXPECT_EQ(info.notes_per_track, NOTES_PER_TRACK);
  EXPECT_EQ(info.loop_start, 0);
  EXPECT_EQ(info.loop_end, 16384);
  EXPECT_EQ(song->current_track, 0);
  const uint8_t waves[TRACK_COUNT] = {0, 11, 22, 33, 44, 55, 66, 77, 0, 2, 5, 6, 4, 8, 0, 0};
  for (int t = 0; t < TRACK_COUNT; ++t) {
    EXPECT_EQ(info.tracks[t].wave, waves[t]) << t;
    EXPECT_EQ(info.tracks[t].freq, 1000) << t;
    EXPECT_EQ(info.tracks[t].pipi, 0) << t;
    EXPECT_EQ(song->default_pan[t], 6) << t;
    EXPECT_EQ(song->default_volume[t], 200) << t;
    EXPECT_EQ(song->info.tracks[t].first, nullptr) << t;
    int used = -1, free = -1;
    song->CountPoolUsage(t, used, free);
    EXPECT_EQ(used, 0) << t;
    EXPECT_EQ(free, NOTES_PER_TRACK) << t;
    for (int i = 0; i < NOTES_PER_TRACK; ++i) {
      ASSERT_TRUE(RecordIsFresh(song->info.tracks[t].pool[i])) << "track " << t << " slot " << i;
    }
  }
  EXPECT_TRUE(SongListsAreValid(*song));
}

TEST(SongReset, TellsTheViewAboutTheGridAndTheWait) {
  Song song;
  RecordingHost host;
  // The host has to be attached before Reset, since the values checked below reach it during that
  // call.
  song.SetHost(&host);
  song.Reset();
  // Beats per measure times steps per beat times 1024, which gives 16384, the same as the default
  // loop end.
  EXPECT_EQ(host.scroll_x_max, 4 * 4 * 1024);
  EXPECT_EQ(host.grid_beats, 4);
  EXPECT_EQ(host.grid_steps, 4);
  EXPECT_EQ(host.wait_shown, 128);
}

// A header whose every field differs from the song's.
SongInfo OtherHeader() {
  SongInfo s;
  s.wait = 77;
  s.beats_per_measure = 3;
  s.steps_per_beat = 6;
  s.loop_start = 16;
  s.loop_end = 64;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    // Gives 900 to 915, which never meets the default of 1000; the waves 1 to 16 likewise differ
    // from the default of their own track.
    s.tracks[t].freq = static_cast<uint16_t>(900 + t);
    s.tracks[t].wave = static_cast<uint8_t>(t + 1);
    s.tracks[t].pipi = 1;
  }
  return s;
}

// Every row starts from a fresh song, so a part copied by one row can't hide a miss in the next.
// Parts marked false must keep the value they had before the call, so both outcomes are compared.
TEST(SongSetInfo, CopiesOnlyTheFlaggedParts) {
  struct Case {
    unsigned flags;
    bool wait, grid, loop, freq, wave, pipi;
  };
  const Case cases[] = {
      {SET_WAIT, true, false, false, false, false, false},
      {SET_GRID, false, true, false, false, false, false},
      {SET_LOOP, false, false, true, false, false, false},
      {SET_FREQ, false, false, false, true, false, false},
      {SET_WAVE, false, false, false, false, true, false},
      {SET_PIPI, false, false, false, false, false, true},
      {0x5b, true, true, true, true, false, true},    // the song properties dialog
      {0x70, false, false, false, true, true, true},  // the instruments dialog
  };
  const SongInfo source = OtherHeader();
  for (const Case& c : cases) {
    auto song = MakeResetSong();
    FillTrack(*song, 0, {{.x = 4}});
    SongInfo before;
    song->GetInfo(before);
    EXPECT_TRUE(song->SetInfo(source, c.flags));
    const SongInfo& now = song->info;
    const SongInfo& want_wait = c.wait ? source : before;
    const SongInfo& want_grid = c.grid ? source : before;
    const SongInfo& want_loop = c.loop ? source : before;
    EXPECT_EQ(now.wait, want_wait.wait) << c.flags;
    EXPECT_EQ(now.beats_per_measure, want_grid.beats_per_measure) << c.flags;
    EXPECT_EQ(now.steps_per_beat, want_grid.steps_per_beat) << c.flags;
    EXPECT_EQ(now.loop_start, want_loop.loop_start) << c.flags;
    EXPECT_EQ(now.loop_end, want_loop.loop_end) << c.flags;
    for (int t = 0; t < TRACK_COUNT; ++t) {
      // Drum tracks keep their frequency whatever the flags.
      const bool freq_copied = c.freq && t < MELODY_TRACK_COUNT;
      EXPECT_EQ(now.tracks[t].freq, (freq_copied ? source : before).tracks[t].freq) << c.flags;
      EXPECT_EQ(now.tracks[t].wave, (c.wave ? source : before).tracks[t].wave) << c.flags;
      EXPECT_EQ(now.tracks[t].pipi, (c.pipi ? source : before).tracks[t].pipi) << c.flags;
    }
    EXPECT_EQ(song->CountRecords(0), 1) << c.flags;  // only SET_ALLOC drops the notes
  }
}

TEST(SongSetInfo, AllocEmptiesEveryPoolAndClearsTheWaves) {
  auto song = MakeResetSong();
  FillTrack(*song, 0, {{.x = 4}, {.x = 9}});
  FillTrack(*song, 15, {{.x = 4}});
  song->current_track = 9;
  SongInfo source;
  // The source carries the song's default waves, so the zeros expected below come from SET_ALLOC
  // itself and not from the copied header.
  song->GetInfo(source);
  song->SetInfo(source, SET_ALLOC);
  EXPECT_EQ(song->current_track, 0);
  for (int t = 0; t < TRACK_COUNT; ++t) {
    EXPECT_EQ(song->info.tracks[t].wave, 0) << t;
    EXPECT_EQ(song->info.tracks[t].first, nullptr) << t;
    EXPECT_TRUE(RecordIsFresh(song->info.tracks[t].pool[0])) << t;
  }
  EXPECT_TRUE(SongListsAreValid(*song));
}

TEST(SongSetInfo, AllocNeverSizesThePoolsPastTheirRecords) {
  auto song = MakeResetSong();
  SongInfo source;
  song->GetInfo(source);
  source.notes_per_track = 60000;
  song->SetInfo(source, SET_ALLOC);
  Note* pool = song->info.tracks[0].pool;
  // A nonzero length marks a record as used. With the whole pool taken the search must end at
  // NOTES_PER_TRACK and give null; a limit of 60000 taken from the header would carry it past the
  // array.
  for (int i = 0; i < NOTES_PER_TRACK; ++i) pool[i].length = 1;
  EXPECT_EQ(song->FindFreeRecord(pool), nullptr);
}

TEST(SongGetInfo, LeavesPoolAndFirstOfTheCopyAlone) {
  auto song = MakeResetSong();
  FillTrack(*song, 0, {{.x = 4}});
  SongInfo out;
  song->GetInfo(out);
  // The pool and the list head belong to the song, so the copy keeps its null pointers even though
  // track 0 has a note.
  EXPECT_EQ(out.tracks[0].pool, nullptr);
  EXPECT_EQ(out.tracks[0].first, nullptr);
}

}  // namespace
