// The "Default Pan/Volume" dialog's fields: OK's range checks, the buttons that
// fill the fields, and the dialog's own ".pvi" load and save.
#include "dialogs/default_pan_volume.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "base/gcc_false_alarms.h"
#include "model/song.h"
#include "support/scratch_folder.h"
#include "support/song_fixture.h"

namespace {

// The song ends with this call, and the fields go on as text of their own. A reset song gives pan
// 6 and volume 200 on each track.
PanVolumeFields NewSongFields() {
  auto song = MakeResetSong();
  return PrefillPanVolume(*song);
}

TEST(DefaultPanVolumeOk, TheFirstValueOutOfRangeInTrackOrderWins) {
  struct Case {
    const char* what;
    int pan_track;
    const char* pan;
    int volume_track;
    const char* volume;
    DialogMessage message;
  };
  // Pan runs from 0 to 12 and volume from 0 to 254. The check goes track by track, pan before
  // volume, so a bad volume on track 2 is reported ahead of a bad pan on track 5.
  const Case cases[] = {
      {"pan 13 on Q", 8, "13", 0, "200", {42, 16}},
      {"volume 255", 5, "6", 5, "255", {43, 23}},
      {"pan before volume on one track", 4, "13", 4, "255", {42, 16}},
      {"an earlier track's volume first", 5, "13", 2, "255", {43, 23}},
      {"a negative pan", 1, "-1", 0, "200", {42, 16}},
  };
  for (const Case& c : cases) {
    auto song = MakeResetSong();
    PanVolumeFields fields = PrefillPanVolume(*song);
    fields.pan[c.pan_track] = c.pan;
    fields.volume[c.volume_track] = c.volume;
    EXPECT_EQ(StorePanVolume(*song, fields), c.message) << c.what;
    for (int t = 0; t < TRACK_COUNT; ++t) {
      EXPECT_EQ(song->default_pan[t], 6) << c.what;
      EXPECT_EQ(song->default_volume[t], 200) << c.what;
    }
  }
}

TEST(DefaultPanVolumeOk, StoresEveryFieldWithoutAnUndoStep) {
  auto song = MakeResetSong();
  // Empties the history first, so that an undo_index of 0 at the end speaks for StorePanVolume
  // alone.
  song->ClearHistory();
  PanVolumeFields fields = PrefillPanVolume(*song);
  fields.pan[0] = "";  // reads as 0
  fields.pan[15] = "12";
  fields.volume[3] = "254";
  GCC12_FALSE_RESTRICT_WARNING_OFF
  fields.volume[7] = "0";
  GCC12_FALSE_RESTRICT_WARNING_ON
  fields.volume[9] = "77x";
  // An empty DialogMessage means success. A field is read up to the first character that is no
  // digit, so "77x" is stored as 77 and a fresh prefill shows "77".
  EXPECT_EQ(StorePanVolume(*song, fields), DialogMessage{});
  EXPECT_EQ(song->default_pan[0], 0);
  EXPECT_EQ(song->default_pan[15], 12);
  EXPECT_EQ(song->default_pan[1], 6);
  EXPECT_EQ(song->default_volume[3], 254);
  EXPECT_EQ(song->default_volume[7], 0);
  EXPECT_EQ(song->default_volume[9], 77);
  EXPECT_EQ(song->undo_index, 0);
  EXPECT_EQ(PrefillPanVolume(*song).volume[9], "77");
}

TEST(DefaultPanVolumeButtons, Vol95ConvergesDownInWholeNumbers) {
  PanVolumeFields fields = NewSongFields();
  fields.volume[1] = "19";
  // Each press takes 95 percent and drops the fraction: 200 gives 190, 180.5 becomes 180, then
  // comes 171, 162.45 becomes 162 and 153.9 becomes 153.
  const char* expected[] = {"190", "180", "171", "162", "153"};
  for (const char* volume : expected) {
    ScaleVolumesTo95(fields);
    EXPECT_EQ(fields.volume[0], volume);
  }
  EXPECT_EQ(fields.volume[15], "153");
  EXPECT_EQ(fields.pan[0], "6");
  // Fresh fields are needed because the loop has already scaled the other 19 five times; one press
  // takes 19 to 18.05, kept as 18.
  PanVolumeFields small = NewSongFields();
  small.volume[1] = "19";
  ScaleVolumesTo95(small);
  EXPECT_EQ(small.volume[1], "18");
}

TEST(DefaultPanVolumeButtons, CopyPresetAndReset) {
  PanVolumeFields fields = NewSongFields();
  GCC12_FALSE_RESTRICT_WARNING_OFF
  fields.pan[0] = "3";
  GCC12_FALSE_RESTRICT_WARNING_ON
  fields.volume[0] = "150";
  fields.pan[5] = "11";
  CopyTrack1ToAll(fields);
  for (int t = 0; t < TRACK_COUNT; ++t) {
    EXPECT_EQ(fields.pan[t], "3");
    EXPECT_EQ(fields.volume[t], "150");
  }
  // The copy left 3 and 150 on each track, so the 4, 210 and 230 below can only come from the
  // preset.
  ApplyPreset1(fields);
  EXPECT_EQ(fields.pan[3], "4");
  EXPECT_EQ(fields.volume[1], "210");
  EXPECT_EQ(fields.pan[15], "4");
  EXPECT_EQ(fields.volume[11], "230");
  ResetPanVolume(fields);
  EXPECT_EQ(fields.pan[3], "6");
  EXPECT_EQ(fields.volume[11], "200");
}

// Enough draws that the tails of the normal distribution reach past both
// limits: the clamps, not luck, keep the values in range.
TEST(DefaultPanVolumeButtons, RandomValuesStayInsideTheirLimits) {
  PanVolumeFields fields = NewSongFields();
  int pan_min = 99, pan_max = -1, volume_max = -1, volume_min = 999;
  long pan_sum = 0;
  constexpr int ROUNDS = 10000;
  for (int i = 0; i < ROUNDS; ++i) {
    RandomizePans(fields);
    RandomizeVolumes(fields);
    for (int t = 0; t < TRACK_COUNT; ++t) {
      const int pan = std::atoi(fields.pan[t].c_str());
      const int volume = std::atoi(fields.volume[t].c_str());
      pan_min = std::min(pan_min, pan);
      pan_max = std::max(pan_max, pan);
      volume_min = std::min(volume_min, volume);
      volume_max = std::max(volume_max, volume);
      pan_sum += pan;
    }
  }
  // With 16 tracks, the rounds make 160000 draws of each kind, and the limits have to be reached
  // exactly, not just kept. Random volumes stop at 253, although OK accepts 254.
  EXPECT_EQ(pan_min, 0);
  EXPECT_EQ(pan_max, 12);
  EXPECT_EQ(volume_max, 253);
  EXPECT_GT(volume_min, 100);
  // Centred on 6 before the truncation toward zero, which takes half a step off.
  EXPECT_NEAR(static_cast<double>(pan_sum) / (ROUNDS * TRACK_COUNT), 5.5, 0.05);
}

// gtest builds a new fixture object for each test, so the folder and its files are not shared
// between tests.
class PanVolumeFileButtons : public ::testing::Test {
 protected:
  std::string File(const char* name) const { return folder_.File(name); }
  ScratchFolder folder_;
};

TEST_F(PanVolumeFileButtons, SaveWritesTheFieldsAsTypedAndLoadReadsThemBack) {
  PanVolumeFields fields = NewSongFields();
  std::string expected;
  // The file holds one number a line, pan then volume, track after track.
  for (int t = 0; t < TRACK_COUNT; ++t) expected += "6\n200\n";
  const std::string path = File("a.pvi");
  EXPECT_EQ(SavePanVolumeFields(path, fields), DialogMessage{});
  EXPECT_EQ(ReadFileText(path), expected);

  fields.pan[8] = "13";  // OK would refuse it; the file takes it
  fields.volume[15] = "";
  EXPECT_EQ(SavePanVolumeFields(path, fields), DialogMessage{});
  PanVolumeFields loaded = NewSongFields();
  EXPECT_EQ(LoadPanVolumeFields(path, loaded), DialogMessage{});
  EXPECT_EQ(loaded.pan[8], "13");
  // An empty field comes back as 0, and volume[14] shows that its neighbour kept its place.
  EXPECT_EQ(loaded.volume[15], "0");
  EXPECT_EQ(loaded.volume[14], "200");
}

TEST_F(PanVolumeFileButtons, AShortFileRepeatsItsLastNumber) {
  const std::string path = File("short.pvi");
  // The temporary stream closes at the end of this statement, so the load sees the whole text.
  // Blanks, the carriage return and the empty line only separate numbers: 1, 2 and 3 are read, x
  // ends the reading before 9, and 3 fills the remaining fields without a message.
  std::ofstream(path) << "1 2\r\n  3\n\nx 9\n";
  PanVolumeFields fields = NewSongFields();
  EXPECT_EQ(LoadPanVolumeFields(path, fields), DialogMessage{});
  EXPECT_EQ(fields.pan[0], "1");
  EXPECT_EQ(fields.volume[0], "2");
  EXPECT_EQ(fields.pan[1], "3");
  EXPECT_EQ(fields.volume[1], "3");
  EXPECT_EQ(fields.pan[15], "3");
  EXPECT_EQ(fields.volume[15], "3");
}

TEST_F(PanVolumeFileButtons, FilesThatCannotBeReadOrWrittenSayCouldNotAccess) {
  PanVolumeFields fields = NewSongFields();
  EXPECT_EQ(LoadPanVolumeFields(File("missing.pvi"), fields),
            (DialogMessage{46, 58, File("missing.pvi") + ": there is no such file"}));
  // A failed load leaves the fields as they were.
  EXPECT_EQ(fields.pan[0], "6");
  // Saving does not create a missing folder; the message names the folder as the reason.
  EXPECT_EQ(SavePanVolumeFields(File("no-folder/a.pvi"), fields),
            (DialogMessage{46, 58,
                           File("no-folder/a.pvi") + ": the folder " + File("no-folder") +
                               " does not exist"}));
}

}  // namespace
