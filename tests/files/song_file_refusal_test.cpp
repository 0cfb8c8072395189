// Files the loader must refuse, and a sweep of damaged files that must either
// load whole or be refused, never half-load or read past the data.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "files/song_file.h"
#include "files/song_reader.h"
#include "files/song_writer.h"
#include "shell/file_messages.h"
#include "song_test_support.h"

namespace {

using RefusalTest = SongFileTest;

// A valid song that the refusal cases damage one change at a time. Its wait of 100 and its records
// differ from what a reset leaves, so anything kept from a refused file shows up in
// ExpectFreshlyReset. Five records of 8 bytes after the 114-byte header make 154 bytes.
SongImage TwoTrackSong() {
  SongImage image;
  image.wait = 100;
  // Fields are given as position, length, key, volume, pan, while the file stores keys before
  // lengths.
  image.tracks[0].records = {
      {0, 4, 36, 200, 6}, {4, 2, 38, 180, NO_CHANGE}, {8, 1, NO_CHANGE, 90, 3}};
  image.tracks[10].wave = 7;
  image.tracks[10].records = {{2, 1, 20, 254, 0}, {6, 255, 21, NO_CHANGE, 12}};
  return image;
}

void ExpectFreshlyReset(const Song& song) {
  SongInfo info;
  song.GetInfo(info);
  EXPECT_EQ(info.wait, 128);
  EXPECT_EQ(info.beats_per_measure, 4);
  EXPECT_EQ(info.loop_end, 16384);
  EXPECT_EQ(info.tracks[1].wave, 11);
  for (int t = 0; t < TRACK_COUNT; ++t) {
    EXPECT_EQ(song.info.tracks[t].first, nullptr) << "track " << t;
    // A null list head alone would not prove the track empty: a slot filled before the refusal but
    // not yet linked still has a length, so the whole pool is summed as well.
    int used = 0;
    for (int i = 0; i < song.info.notes_per_track; ++i) used += song.info.tracks[t].pool[i].length;
    EXPECT_EQ(used, 0) << "track " << t;
  }
}

struct RefusedCase {
  const char* name;
  std::vector<uint8_t> bytes;
};

std::vector<RefusedCase> RefusedCases() {
  auto with = [](auto change) {
    SongImage image = TwoTrackSong();
    change(image);
    return image.Bytes();
  };
  std::vector<uint8_t> full = TwoTrackSong().Bytes();
  std::vector<uint8_t> oversized_count = full;
  // The count is the last two of a track's six header bytes, for track 0 at 18 + 4 = 22, low byte
  // first, so 0x01 0x10 reads as 0x1001.
  oversized_count[22] = 0x01, oversized_count[23] = 0x10;  // track 0 claims 4097 records
  std::vector<uint8_t> huge_count = full;
  huge_count[22] = 0xff, huge_count[23] = 0xff;
  // The header ends at 114, so 113 bytes cut the last track's count in half. Dropping the final
  // byte loses the pan of track 10's second record. Positions must rise strictly within a track:
  // 0, 0, 8 and 0, 4, 3 and 2, -1 are all refused.
  return {
      {"Empty", {}},
      {"MagicOnly", std::vector<uint8_t>(full.begin(), full.begin() + 6)},
      {"Version04", with([](SongImage& s) { s.magic = "Kan-04"; })},
      {"OtherMagic", with([](SongImage& s) { s.magic = "KAN-02"; })},
      {"HeaderCutShort", std::vector<uint8_t>(full.begin(), full.begin() + 113)},
      {"LastPanBlockCutShort", std::vector<uint8_t>(full.begin(), full.end() - 1)},
      {"CountAbovePool", oversized_count},
      {"CountFarAbovePool", huge_count},
      {"LengthZero", with([](SongImage& s) { s.tracks[10].records[1].length = 0; })},
      {"SamePositionTwice", with([](SongImage& s) { s.tracks[0].records[1].x = 0; })},
      {"PositionsDecrease", with([](SongImage& s) { s.tracks[0].records[2].x = 3; })},
      {"NegativeAfterPositive", with([](SongImage& s) { s.tracks[10].records[1].x = -1; })},
  };
}

TEST_F(RefusalTest, DamagedFilesAreRefusedAndLeaveTheResetSong) {
  for (const RefusedCase& c : RefusedCases()) {
    SCOPED_TRACE(c.name);
    song.Reset();
    messages.shown.clear();
    // Renewed after the reset, so nothing the reset may have told the host remains. The song still
    // points to the same object.
    host = FileTestHost();
    std::string path = folder.File(std::string(c.name) + ".kan");
    WriteFileBytes(path, c.bytes);
    EXPECT_FALSE(ShowFileResult(Load(song, path.c_str())));
    EXPECT_EQ(messages.shown, std::vector<std::string>{MessageRecorder::Expected(12, 14)});
    EXPECT_TRUE(host.recent.empty());
    ExpectFreshlyReset(song);
  }
}

TEST_F(RefusalTest, UnreadableFileShowsCannotAccess) {
  EXPECT_FALSE(ShowFileResult(Load(song, folder.File("missing.kan").c_str())));
  EXPECT_FALSE(
      ShowFileResult(Load(song, folder.path().c_str())));  // a folder opens but cannot be read
  // Opening a FIFO for reading blocks until a writer comes, and none does here, so a loader that
  // opened it first would hang the test.
  const std::string fifo = folder.File("fifo.kan");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_FALSE(ShowFileResult(Load(song, fifo.c_str())));  // refused unopened, not waited on
  EXPECT_FALSE(CheckFileMagic(fifo.c_str()));
  // Three messages for three loads: CheckFileMagic answered false without showing one.
  EXPECT_EQ(
      messages.shown,
      (std::vector<std::string>{
          MessageRecorder::Expected(46, 14, folder.File("missing.kan") + ": there is no such file"),
          MessageRecorder::Expected(46, 14, folder.path().string() + ": it is a folder"),
          MessageRecorder::Expected(46, 14, fifo + ": it is not a regular file")}));
  ExpectFreshlyReset(song);
}

TEST_F(RefusalTest, BytesAfterTheLastTrackAreIgnored) {
  std::vector<uint8_t> bytes = TwoTrackSong().Bytes();
  bytes.insert(bytes.end(), {1, 2, 3});
  std::string path = folder.File("trailing.kan");
  WriteFileBytes(path, bytes);
  ASSERT_TRUE(ShowFileResult(Load(song, path.c_str())));
  EXPECT_EQ(TrackRecords(song, 10), TwoTrackSong().tracks[10].records);
}

// What the loader took from an image, re-encoded: equal to the image's own
// bytes (apart from the magic, and pipi for version 1) when it was loaded whole.
void ExpectLoadedWhole(const Song& song, std::vector<uint8_t> image, int version) {
  ASSERT_TRUE(SongListsAreValid(song));
  std::vector<uint8_t> encoded = EncodeSong(song);
  ASSERT_LE(encoded.size(), image.size());
  // A damaged count can be smaller than the real one and leave bytes unread at the end; these are
  // cut off. The check above keeps resize from growing the image instead, which would pad it with
  // zeros.
  image.resize(encoded.size());
  std::copy(encoded.begin(), encoded.begin() + 6, image.begin());
  if (version == 1) {
    // pipi is the fourth of a track's six bytes, at 18 + 3 + 6 * t. A version 1 load leaves it 0
    // whatever the file says.
    for (int t = 0; t < TRACK_COUNT; ++t) image[21 + 6 * t] = 0;
  }
  EXPECT_EQ(encoded, image);
}

void LoadEachVariant(Song& song, MessageRecorder& messages,
                     const std::vector<std::vector<uint8_t>>& variants) {
  for (size_t i = 0; i < variants.size(); ++i) {
    const std::vector<uint8_t>& bytes = variants[i];
    SCOPED_TRACE("variant " + std::to_string(i) + ", " + std::to_string(bytes.size()) + " bytes");
    song.Reset();
    messages.shown.clear();
    if (ShowFileResult(LoadSongImage(song, bytes))) {
      EXPECT_TRUE(messages.shown.empty());
      ExpectLoadedWhole(song, bytes, SongMagicVersion(bytes));
    } else {
      EXPECT_EQ(messages.shown, std::vector<std::string>{MessageRecorder::Expected(12, 14)});
      ExpectFreshlyReset(song);
    }
    // A failed ASSERT in ExpectLoadedWhole returns only from that function, so the sweep has to
    // stop itself here.
    if (testing::Test::HasFatalFailure()) return;
  }
}

// Files of 114, 122, 130 and 154 bytes: no records, one record on the last track, a track of
// volume and pan changes starting at a negative position, and two tracks with empty ones between
// them. Together they use all three magics.
std::vector<std::vector<uint8_t>> SweepSongs() {
  SongImage single;
  single.magic = "Kan-01";
  single.tracks[15].records = {{5, 1, 1, 2, 3}};
  SongImage events;
  events.magic = "Kan-03";
  events.tracks[4].records = {{-3, 1, NO_CHANGE, 10, NO_CHANGE}, {0, 2, NO_CHANGE, NO_CHANGE, 9}};
  return {SongImage().Bytes(), single.Bytes(), events.Bytes(), TwoTrackSong().Bytes()};
}

TEST_F(RefusalTest, EveryTruncationLoadsWholeOrIsRefused) {
  std::vector<std::vector<uint8_t>> variants;
  for (const std::vector<uint8_t>& bytes : SweepSongs()) {
    // The full size is included, so the undamaged file is one of the variants.
    for (size_t size = 0; size <= bytes.size(); ++size) {
      variants.emplace_back(bytes.begin(), bytes.begin() + size);
    }
  }
  LoadEachVariant(song, messages, variants);
}

TEST_F(RefusalTest, EveryByteCorruptionLoadsWholeOrIsRefused) {
  std::vector<std::vector<uint8_t>> variants;
  for (const std::vector<uint8_t>& bytes : SweepSongs()) {
    for (size_t at = 0; at < bytes.size(); ++at) {
      for (uint8_t value : {0x00, 0x01, 0x80, 0xff}) {
        if (bytes[at] == value) continue;
        variants.push_back(bytes);
        variants.back()[at] = value;
      }
    }
  }
  LoadEachVariant(song, messages, variants);
}

}  // namespace
