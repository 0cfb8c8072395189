// A fresh song with a recording host for every editing test, the selection
// and the player back at their start-up state, and the list invariants
// checked once more when the test ends.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "edit/selection.h"
#include "model/song.h"
#include "sound/transport.h"
#include "support/recording_host.h"
#include "support/song_fixture.h"
#include "support/song_invariants.h"

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    song->SetHost(&host);
    TheSelection().Reset();
    TheTransport().playing = false;
    ResetPreferencesToDefaults();
  }
  void TearDown() override {
    EXPECT_TRUE(SongListsAreValid(*song));
    song->SetHost(nullptr);
    TheTransport().playing = false;
  }

  static EditRange Range(int track, int32_t from, int32_t to, int value = 0, int mode = 0) {
    EditRange r{};
    r.track = static_cast<int8_t>(track);
    r.from = from;
    r.to = to;
    r.value = static_cast<uint8_t>(value);
    r.mode = static_cast<uint8_t>(mode);
    return r;
  }

  std::vector<int> Volumes(int track) const {
    std::vector<int> out;
    for (const TestRecord& r : TrackRecords(*song, track)) out.push_back(r.volume);
    return out;
  }

  int FreeRecords(int track) const {
    int used = 0, free = 0;
    song->CountPoolUsage(track, used, free);
    return free;
  }

  std::unique_ptr<Song> song = MakeResetSong();
  RecordingHost host;
};

// Every operation in these tests is followed by this check.
#define EXPECT_LISTS_VALID() EXPECT_TRUE(SongListsAreValid(*song))
