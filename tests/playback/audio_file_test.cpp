// Exported files read back through libsndfile: samples, loop marks, failures.
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio_render_support.h"
#include "files/audio_loop_tags.h"

namespace {

namespace fs = std::filesystem;

// A 20-step song in a scratch folder, exported and read back. At 48000 Hz and wait 10 a step is
// 48000 * 10 / 1000 = 480 frames, so the loop from step 4 to step 20 starts at frame 1920 and
// lasts 16 * 480 = 7680 frames. The tests' expected numbers all follow from these settings.
class AudioFileTest : public AudioRenderTest {
 protected:
  void SetUp() override {
    AudioRenderTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder.
    dir_ = fs::temp_directory_path() / ("kantiva-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    song_.info.wait = 10;
    song_.info.loop_start = 4;
    song_.info.loop_end = 20;
    Place(0, 0, 4, 40, 200, 3);
    // Starts at step 18 and lasts four steps, so it crosses the loop end at 20 by two; the drum
    // below strikes on the last step. Both give the loop something to carry over its end.
    Place(0, 18, 4, 43, 200, 9);
    Place(8, 19, 1, 27, 220);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    AudioRenderTest::TearDown();
  }
  static std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Interleaved 16-bit samples of the whole file, with `info` filled in for the caller. A file
  // that does not open gives an empty vector.
  static std::vector<int16_t> Decode(const fs::path& path, SF_INFO* info) {
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, info);
    if (!file) return {};
    std::vector<int16_t> samples(size_t(info->frames) * info->channels);
    // Cut to the frames really decoded, so a stream that ends early shows as a shorter vector, not
    // as a tail of zeros.
    samples.resize(size_t(sf_readf_short(file, samples.data(), info->frames)) * info->channels);
    sf_close(file);
    return samples;
  }
  fs::path dir_;
};

TEST_F(AudioFileTest, TypeComesFromTheExtension) {
  AudioFileType type;
  ASSERT_TRUE(AudioFileTypeFromPath("a/b.WAV", &type));
  EXPECT_EQ(type, AudioFileType::WAV);
  ASSERT_TRUE(AudioFileTypeFromPath("song.flac", &type));
  EXPECT_EQ(type, AudioFileType::FLAC);
  ASSERT_TRUE(AudioFileTypeFromPath("song.ogg", &type));
  EXPECT_EQ(type, AudioFileType::OGG);
  EXPECT_FALSE(AudioFileTypeFromPath("song.mp3", &type));
  // Only the last path component counts: a folder's extension does not make a type.
  EXPECT_FALSE(AudioFileTypeFromPath("folder.wav/song", &type));
}

TEST_F(AudioFileTest, LosslessFilesHoldTheRenderedFramesAndTheLoop) {
  AudioRenderOptions loop;
  loop.loop = true;
  RenderResult expected_loop;
  std::vector<int16_t> expected = Render(loop, &expected_loop);
  for (AudioFileType type : {AudioFileType::WAV, AudioFileType::FLAC}) {
    bool wav = type == AudioFileType::WAV;
    SCOPED_TRACE(wav ? "wav" : "flac");
    // The export renders the song anew, so it needs the mixer in the state the in-memory render
    // started from; otherwise sound left from the previous render could change the samples.
    Reopen();
    fs::path path = dir_ / (wav ? "song.wav" : "song.flac");
    std::string error;
    ASSERT_TRUE(ExportAudio(path.c_str(), type, loop, &error)) << error;
    SF_INFO info{};
    EXPECT_EQ(Decode(path, &info), expected);
    EXPECT_EQ(info.samplerate, 48000);
    EXPECT_EQ(info.channels, 2);
    if (wav) {
      SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
      SF_INSTRUMENT instrument{};
      ASSERT_EQ(sf_command(file, SFC_GET_INSTRUMENT, &instrument, sizeof instrument), SF_TRUE);
      sf_close(file);
      ASSERT_EQ(instrument.loop_count, 1);
      EXPECT_EQ(instrument.loops[0].start, 4u * 480);
      EXPECT_EQ(instrument.loops[0].end,
                4u * 480 + 16 * 480);  // libsndfile reports the end exclusive
      // The chunk itself names the loop's last frame, as samplers read it.
      std::vector<uint8_t> bytes = Bytes(path);
      auto smpl = std::search(bytes.begin(), bytes.end(), std::begin("smpl"), std::end("smpl") - 1);
      ASSERT_NE(smpl, bytes.end());
      // Reads 32 bits, low byte first, at an offset counted from the chunk's id.
      auto le32 = [&](size_t at) {
        const uint8_t* p = &*(smpl + at);
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
      };
      // Past the 8 bytes of id and size and the 36 bytes of fixed fields comes the loop record,
      // with its start at byte 8 and its end at byte 12. The end is inclusive here: 1920 + 7680 -
      // 1 = 9599.
      EXPECT_EQ(le32(8 + 36 + 8), 1920u);
      EXPECT_EQ(le32(8 + 36 + 12), 1920u + 7680 - 1);
    } else {
      std::vector<std::string> comments = ReadFlacComments(Bytes(path));
      EXPECT_NE(std::find(comments.begin(), comments.end(), "LOOPSTART=1920"), comments.end());
      EXPECT_NE(std::find(comments.begin(), comments.end(), "LOOPLENGTH=7680"), comments.end());
    }
  }
  EXPECT_EQ(expected_loop.loop_start_frame, 1920u);
  EXPECT_EQ(expected_loop.loop_length_frames, 7680u);
}

// Vorbis is lossy, so samples are not compared with a render; the comments and the decoded length
// are checked instead.
TEST_F(AudioFileTest, OggVorbisKeepsItsStreamAndGainsTheLoopComments) {
  AudioRenderOptions loop;
  loop.loop = true;
  fs::path path = dir_ / "song.ogg";
  std::string error;
  ASSERT_TRUE(ExportAudio(path.c_str(), AudioFileType::OGG, loop, &error)) << error;
  std::vector<uint8_t> bytes = Bytes(path);
  std::vector<std::string> comments = ReadOggComments(bytes);
  EXPECT_NE(std::find(comments.begin(), comments.end(), "LOOPSTART=1920"), comments.end());
  EXPECT_NE(std::find(comments.begin(), comments.end(), "LOOPLENGTH=7680"), comments.end());
  // libsndfile wants the format field zero when it opens a file for reading.
  SF_INFO info{};
  std::vector<int16_t> decoded = Decode(path, &info);
  EXPECT_EQ(info.frames, 20 * 480);  // every page still decodes
  EXPECT_EQ(decoded.size(), 2u * 20 * 480);
}

// Two ways to fail: the target cannot be created, and the render is refused for an empty loop.
TEST_F(AudioFileTest, AFailedExportLeavesNoFile) {
  std::string error;
  fs::path missing = dir_ / "no-such-folder" / "song.wav";
  EXPECT_FALSE(ExportAudio(missing.c_str(), AudioFileType::WAV, {}, &error));
  EXPECT_NE(error, "");
  AudioRenderOptions loop;
  loop.loop = true;
  song_.info.loop_end = song_.info.loop_start;  // nothing to loop: the render refuses
  EXPECT_FALSE(ExportAudio((dir_ / "song.flac").c_str(), AudioFileType::FLAC, loop, &error));
  // The whole folder is checked, so a leftover under a temporary name would fail the test too.
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
