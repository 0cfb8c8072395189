// Every test starts with the program's song on the host kantiva-cli gives it,
// so its voices follow loads, resets, undo and redo; a test that installs a
// host of its own does so in its fixture, after this has run.
#include <gtest/gtest.h>

#include "model/song.h"
#include "sound/song_voices.h"

namespace {

class SongHostListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { TheSong().SetHost(&host_); }
  void OnTestEnd(const testing::TestInfo&) override { TheSong().SetHost(nullptr); }
  SoundSongHost host_;
};

const bool listener_installed =
    (testing::UnitTest::GetInstance()->listeners().Append(new SongHostListener), true);

}  // namespace
