// Saving and loading songs: exact bytes, the magic choice, the three versions.
#include <gtest/gtest.h>

#include "base/preferences.h"
#include "files/song_file.h"
#include "files/song_reader.h"
#include "files/song_writer.h"
#include "song_test_support.h"

namespace {

using RoundTripTest = SongFileTest;

// 18 bytes of song settings and 6 for each of the 16 tracks make 114; with no records nothing
// follows them.
TEST_F(RoundTripTest, EmptySongIs114BytesAndReadsBackEmpty) {
  std::string path = folder.File("empty.kan");
  ASSERT_TRUE(Save(song, path.c_str()));
  std::vector<uint8_t> bytes = ReadFileBytes(path);
  ASSERT_EQ(bytes.size(), 114u);

  song.Reset();
  ASSERT_TRUE(Load(song, path.c_str()));
  EXPECT_TRUE(SongListsAreValid(song));
  for (int t = 0; t < TRACK_COUNT; ++t) EXPECT_EQ(song.info.tracks[t].first, nullptr);
  EXPECT_TRUE(messages.shown.empty());
}

// Every field of a small song at its offset, laid out here byte by byte.
TEST_F(RoundTripTest, SmallSongHasExactBytes) {
  // Values whose bytes differ, so a wrong byte order or offset shows: 0x1234 must be stored as 34
  // 12.
  song.info.wait = 0x1234;
  song.info.beats_per_measure = 3;
  song.info.steps_per_beat = 6;
  song.info.loop_start = -2;
  song.info.loop_end = 0x01020304;
  song.info.tracks[1].freq = 990;
  song.info.tracks[1].pipi = 1;
  PlaceRecordInSlot(song, 1, 0, {7, 4, 36, 200, 6});
  // 0x10000 sets only the third byte of the position, which a 16-bit store would lose.
  PlaceRecordInSlot(song, 1, 1, {0x10000, 1, NO_CHANGE, 100, NO_CHANGE});
  std::string path = folder.File("small.kan");
  ASSERT_TRUE(Save(song, path.c_str()));

  std::vector<uint8_t> expected(114, 0);
  const char magic[] = "Kan-02";
  // Six characters, without the terminating zero. Kan-02 is due because the drum numbers below,
  // from track 8 on, are all under 12.
  std::copy(magic, magic + 6, expected.begin());
  expected[6] = 0x34, expected[7] = 0x12;
  expected[8] = 3, expected[9] = 6;
  expected[10] = 0xfe, expected[11] = 0xff, expected[12] = 0xff, expected[13] = 0xff;
  expected[14] = 0x04, expected[15] = 0x03, expected[16] = 0x02, expected[17] = 0x01;
  // The waves a reset gives the tracks; the test leaves them alone.
  const uint8_t waves[TRACK_COUNT] = {0, 11, 22, 33, 44, 55, 66, 77, 0, 2, 5, 6, 4, 8, 0, 0};
  for (int t = 0; t < TRACK_COUNT; ++t) {
    expected[18 + 6 * t] = 0xe8, expected[19 + 6 * t] = 0x03;  // 1000
    expected[20 + 6 * t] = waves[t];
  }
  // 990 is 0x03de, so only the low byte differs from the 1000 filled in above.
  expected[24] = 0xde;                                    // track 1 freq 990
  expected[27] = 1;                                       // track 1 pipi
  expected[28] = 2;                                       // track 1 note count
  // Records are stored by field, not one after another: both positions, then both keys, and so on.
  // A field the event leaves unchanged is written as 255.
  const uint8_t records[] = {7,   0,   0, 0, 0, 0, 1, 0,  // x
                             36,  255,                    // keys
                             4,   1,                      // lengths
                             200, 100,                    // volumes
                             6,   255};                   // pans
  expected.insert(expected.end(), std::begin(records), std::end(records));
  EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(RoundTripTest, ScatteredRecordsAndEventsComeBackCompacted) {
  song.info.wait = 90;
  song.info.loop_start = 32;
  song.info.loop_end = 512;
  // Slots deliberately out of position order.
  PlaceRecordInSlot(song, 0, 9, {48, 2, 40, 180, 3});
  PlaceRecordInSlot(song, 0, 2, {0, 8, 36, 200, 6});
  PlaceRecordInSlot(song, 0, 5, {16, 1, NO_CHANGE, 120, 12});  // pan/volume event
  PlaceRecordInSlot(song, 13, 4095, {100000, 255, 95, 0, 0});
  PlaceRecordInSlot(song, 13, 17, {-5, 1, 0, 254, NO_CHANGE});
  std::vector<TestRecord> track0 = TrackRecords(song, 0);
  std::vector<TestRecord> track13 = TrackRecords(song, 13);
  std::string path = folder.File("scattered.kan");
  ASSERT_TRUE(Save(song, path.c_str()));

  song.Reset();
  ASSERT_TRUE(Load(song, path.c_str()));
  EXPECT_TRUE(SongListsAreValid(song));
  EXPECT_EQ(TrackRecords(song, 0), track0);
  EXPECT_EQ(TrackRecords(song, 13), track13);
  // After loading, the records fill the pool from slot 0 in list order, linked both ways, whatever
  // slots they were saved from: track 13's were in 17 and 4095.
  for (int t : {0, 13}) {
    const Note* pool = song.info.tracks[t].pool;
    EXPECT_EQ(song.info.tracks[t].first, &pool[0]);
    EXPECT_EQ(pool[0].next, &pool[1]);
    EXPECT_EQ(pool[1].prev, &pool[0]);
  }
  EXPECT_EQ(song.info.wait, 90);
  EXPECT_EQ(song.info.loop_start, 32);
  EXPECT_EQ(song.info.loop_end, 512);
  // Saving the loaded song writes the same bytes again.
  std::string again = folder.File("again.kan");
  // The file depends on the order of the records, not on their slots, so moving them to the front
  // of the pool changes no byte.
  ASSERT_TRUE(Save(song, again.c_str()));
  EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(path));
}

TEST_F(RoundTripTest, FullPoolRoundTrips) {
  for (int i = 0; i < NOTES_PER_TRACK; ++i) {
    // Lengths run from 1 to 255 and start over, i = 254 giving 255 and i = 255 giving 1, because
    // the loader refuses a length of 0. Positions go up by 2, as they must rise strictly. Volume
    // and pan keep TestRecord's defaults.
    auto length = static_cast<uint8_t>(1 + i % 255);
    PlaceRecordInSlot(song, 8, i, {2 * i, length, static_cast<uint8_t>(i % 96)});
  }
  std::string path = folder.File("full.kan");
  ASSERT_TRUE(Save(song, path.c_str()));
  // 8 bytes a record: 4 for the position and one each for key, length, volume and pan.
  EXPECT_EQ(ReadFileBytes(path).size(), 114u + 8u * NOTES_PER_TRACK);
  std::vector<TestRecord> before = TrackRecords(song, 8);
  song.Reset();
  ASSERT_TRUE(Load(song, path.c_str()));
  EXPECT_EQ(TrackRecords(song, 8), before);
  EXPECT_TRUE(SongListsAreValid(song));
}

struct MagicCase {
  const char* name;
  int track;
  uint8_t wave;
  const char* magic;
};
// A failure names the case, not its bytes.
void PrintTo(const MagicCase& c, std::ostream* out) { *out << c.name; }

class MagicChoiceTest : public SongFileTest, public testing::WithParamInterface<MagicCase> {};

TEST_P(MagicChoiceTest, DrumNumberDecidesTheMagic) {
  // Every drum track starts at 11, the highest number that still saves as Kan-02, and then a
  // single track is changed. The loop has to come first or it would overwrite that change. One
  // drum of 12 or 41 among the eight is enough for Kan-03.
  for (int t = MELODY_TRACK_COUNT; t < TRACK_COUNT; ++t) song.info.tracks[t].wave = 11;
  song.info.tracks[GetParam().track].wave = GetParam().wave;
  std::string path = folder.File("magic.kan");
  ASSERT_TRUE(Save(song, path.c_str()));
  std::vector<uint8_t> bytes = ReadFileBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), GetParam().magic);
}

// Track 7 is the last melody track, so its 99 has no say in the magic.
INSTANTIATE_TEST_SUITE_P(Cases, MagicChoiceTest,
                         testing::Values(MagicCase{"AllDrumsBelow12", 8, 11, "Kan-02"},
                                         MagicCase{"Drum12OnFirstDrumTrack", 8, 12, "Kan-03"},
                                         MagicCase{"Drum41OnlyOnTrack15", 15, 41, "Kan-03"},
                                         MagicCase{"HighMelodyWaveIgnored", 7, 99, "Kan-02"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundTripTest, Version1IgnoresPipiBytes) {
  SongImage image;
  image.magic = "Kan-01";
  // Set in the file so that the zeros expected after loading cannot come from the bytes
  // themselves.
  for (ImageTrack& track : image.tracks) track.pipi = 1;
  image.tracks[2].records = {{0, 4, 30, 200, 6}};
  std::string path = folder.File("v1.kan");
  WriteFileBytes(path, image.Bytes());

  ASSERT_TRUE(Load(song, path.c_str()));
  for (int t = 0; t < TRACK_COUNT; ++t) EXPECT_EQ(song.info.tracks[t].pipi, 0) << "track " << t;
  EXPECT_EQ(TrackRecords(song, 2), image.tracks[2].records);
}

TEST_F(RoundTripTest, Versions2And3LoadAlike) {
  SongImage image;
  image.wait = 77;
  image.beats = 5;
  image.steps = 3;
  image.tracks[0] = {1100, 42, 1, {{3, 2, 12, 10, 1}, {9, 1, NO_CHANGE, 99, 11}}};
  // The writer would save drum 30 as Kan-03, yet the loader takes it under Kan-02 too: the version
  // does not limit the drum numbers.
  image.tracks[12] = {1000, 30, 1, {{0, 1, 36, 254, 0}}};

  SongInfo loaded[2];
  std::vector<TestRecord> records[2][2];
  const char* magics[] = {"Kan-02", "Kan-03"};
  for (int i = 0; i < 2; ++i) {
    image.magic = magics[i];
    std::string path = folder.File(std::string(magics[i]) + ".kan");
    WriteFileBytes(path, image.Bytes());
    // Clears the first file's song, so the second result cannot be left over from it.
    song.Reset();
    ASSERT_TRUE(Load(song, path.c_str())) << magics[i];
    song.GetInfo(loaded[i]);
    records[i][0] = TrackRecords(song, 0);
    records[i][1] = TrackRecords(song, 12);
  }
  // Both results are compared with the image rather than with each other, so the same mistake in
  // both still fails.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(magics[i]);
    EXPECT_EQ(loaded[i].wait, 77);
    EXPECT_EQ(loaded[i].beats_per_measure, 5);
    EXPECT_EQ(loaded[i].steps_per_beat, 3);
    EXPECT_EQ(loaded[i].tracks[0].freq, 1100);
    EXPECT_EQ(loaded[i].tracks[0].wave, 42);
    EXPECT_EQ(loaded[i].tracks[0].pipi, 1);
    EXPECT_EQ(loaded[i].tracks[12].wave, 30);
    EXPECT_EQ(records[i][0], image.tracks[0].records);
    EXPECT_EQ(records[i][1], image.tracks[12].records);
  }
}

TEST_F(RoundTripTest, LoadTellsPlayerViewAndShell) {
  SongImage image;
  image.beats = 3;
  image.steps = 8;
  std::string path = folder.File("grid.kan");
  WriteFileBytes(path, image.Bytes());
  ASSERT_TRUE(Load(song, path.c_str()));
  // A fresh host holds -1 here, as the save test below shows, so 0 means that the load did seek.
  EXPECT_EQ(host.seek_position, 0);
  EXPECT_EQ(host.scroll_x, 0);
  EXPECT_EQ(host.play_position_shown, 0);
  // Beats times steps times 1024, here 24576.
  EXPECT_EQ(host.scroll_x_max, 3 * 8 * 1024);
  // The host was renewed after the fixture's reset, so this one rebuild is the load's.
  EXPECT_EQ(host.grid_rebuilds, 1);
  EXPECT_EQ(host.grid_beats, 3);
  EXPECT_EQ(host.grid_steps, 8);
  EXPECT_EQ(host.recent, std::vector<std::string>{path});
}

TEST_F(RoundTripTest, SaveTellsTheShellWhichFileAndNothingElse) {
  std::string path = folder.File("plain.kan");
  ASSERT_TRUE(Save(song, path.c_str()));
  EXPECT_EQ(host.recent, std::vector<std::string>{path});
  EXPECT_EQ(host.seek_position, -1);
}

// Wave numbers are taken as they stand, neither refused nor clamped, up to the largest a byte
// holds.
TEST_F(RoundTripTest, UnknownDrumAndWaveNumbersLoad) {
  SongImage image;
  image.tracks[3].wave = 200;
  image.tracks[9].wave = 42;
  image.tracks[15].wave = 255;
  std::string path = folder.File("odd-instruments.kan");
  WriteFileBytes(path, image.Bytes());
  ASSERT_TRUE(Load(song, path.c_str()));
  EXPECT_EQ(song.info.tracks[3].wave, 200);
  EXPECT_EQ(song.info.tracks[9].wave, 42);
  EXPECT_EQ(song.info.tracks[15].wave, 255);
}

struct MagicFileCase {
  const char* name;
  std::vector<uint8_t> bytes;
  bool song_file;
};

TEST_F(RoundTripTest, CheckFileMagicAcceptsOnlyTheThreeMagics) {
  auto text = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  // Only the first six bytes count, so text after them does no harm, while five bytes are too few
  // and case matters.
  const MagicFileCase cases[] = {
      {"v1", text("Kan-01"), true},         {"v2", text("Kan-02xyz"), true},
      {"v3", text("Kan-03"), true},         {"v4", text("Kan-04"), false},
      {"short", text("Kan-0"), false},      {"empty", {}, false},
      {"lowercase", text("kan-02"), false},
  };
  for (const MagicFileCase& c : cases) {
    std::string path = folder.File(std::string(c.name) + ".kan");
    WriteFileBytes(path, c.bytes);
    EXPECT_EQ(CheckFileMagic(path.c_str()), c.song_file) << c.name;
  }
  // A path that cannot be read is simply not a song file: the answer is false and no message is
  // shown.
  EXPECT_FALSE(CheckFileMagic(folder.File("missing.kan").c_str()));
  EXPECT_FALSE(CheckFileMagic(folder.path().c_str()));
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
