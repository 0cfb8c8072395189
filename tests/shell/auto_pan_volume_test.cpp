// The ".pvi" beside the song, read after a load and written after a save while
// the preference is on.
#include "shell/auto_pan_volume.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "files/song_file.h"
#include "model/song.h"
#include "shell/shell_song_host.h"
#include "shell_test_support.h"
#include "support/scratch_folder.h"

namespace {

class AutoPanVolume : public ::testing::Test {
 protected:
  void SetUp() override {
    TheSong().SetHost(&host_);
    TheSong().Reset();
  }
  // The preference and the song outlive the fixture: the flag must not reach the next test, and
  // the song must let go of host_ before that member is destroyed.
  void TearDown() override {
    autosave = 0;
    TheSong().SetHost(nullptr);
  }
  std::string File(const char* name) const { return folder_.File(name); }
  void Write(const char* name, const std::string& text) const { std::ofstream(File(name)) << text; }

  ScratchFolder folder_;
  RecordingUi ui_;
  ShellSongHost host_;
};

TEST_F(AutoPanVolume, WithThePreferenceOnSaveWritesThePviAndLoadRestoresIt) {
  autosave = 1;
  TheSong().default_pan[0] = 3;
  TheSong().default_volume[15] = 99;
  const std::string song = File("tune.kan");
  ASSERT_TRUE(Save(TheSong(), song.c_str()));
  const std::string pvi = ReadFileText(File("tune.pvi"));
  // Two lines for each of the 16 tracks, pan first and then volume. Track 0 gives "3" and its
  // untouched 200, track 15 its untouched 6 and then "99".
  EXPECT_EQ(std::count(pvi.begin(), pvi.end(), '\n'), 32);
  EXPECT_EQ(pvi.substr(0, 6), "3\n200\n");
  EXPECT_EQ(pvi.substr(pvi.size() - 5), "6\n99\n");

  // Puts the defaults back, so that the 3 and the 99 checked after the load cannot be left over
  // from before the save.
  TheSong().Reset();
  EXPECT_EQ(TheSong().default_pan[0], 6);
  ASSERT_TRUE(Load(TheSong(), song.c_str()));
  EXPECT_EQ(TheSong().default_pan[0], 3);
  EXPECT_EQ(TheSong().default_volume[15], 99);
}

TEST_F(AutoPanVolume, WithThePreferenceOffNothingIsWrittenOrRead) {
  autosave = 0;
  const std::string song = File("tune.kan");
  ASSERT_TRUE(Save(TheSong(), song.c_str()));
  EXPECT_FALSE(std::filesystem::exists(File("tune.pvi")));
  // A pan of 1 differs from the default 6, so reading this file would show.
  Write("tune.pvi", "1 1");
  ASSERT_TRUE(Load(TheSong(), song.c_str()));
  EXPECT_EQ(TheSong().default_pan[0], 6);
}

TEST_F(AutoPanVolume, ASongNameWithoutAnExtensionGetsNoPvi) {
  autosave = 1;
  ASSERT_TRUE(Save(TheSong(), File("tune").c_str()));
  // The one entry is the song itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
  EXPECT_FALSE(AutoSavePanVolume(TheSong(), File("tune")));
  EXPECT_FALSE(AutoLoadPanVolume(TheSong(), File("tune")));
}

// Low 8 bits as the file format has it, then held where a note could not use
// the value: 255 would mean "no change" and a pan past 12 sounds nowhere.
TEST_F(AutoPanVolume, DamagedValuesNeverLeaveTheRangeNotesUse) {
  // Pairs of pan and volume, one per track. 300 keeps its low 8 bits, 44: a usable volume, but as
  // a pan it is held at 12. -1 becomes 255, which gives pan 12 and volume 254; 268 and 510 become
  // 12 and 254. Reading stops at the "x", so track 5 keeps 6 and 200.
  Write("tune.pvi", "300 300  13 255  -1 -1  268 510  12 254  x 1");
  EXPECT_TRUE(AutoLoadPanVolume(TheSong(), File("tune.kan")));
  const int pans[] = {12, 12, 12, 12, 12, 6};
  const int volumes[] = {44, 254, 254, 254, 254, 200};
  for (int t = 0; t < 6; ++t) {
    EXPECT_EQ(TheSong().default_pan[t], pans[t]) << t;
    EXPECT_EQ(TheSong().default_volume[t], volumes[t]) << t;
  }
  EXPECT_FALSE(AutoLoadPanVolume(TheSong(), File("other.kan")));
}

}  // namespace
