// The length of a render is known before a frame is rendered: renders follow
// their plan, the progress bar runs on it, over-long songs are refused with
// their length, and a WAV's header always holds the sizes it has.
#include <sndfile.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio_render_support.h"
#include "files/audio_file_writer.h"

namespace {

namespace fs = std::filesystem;

struct ProgressLog {
  std::vector<double> shares;
  static void Record(double done, void* context) {
    static_cast<ProgressLog*>(context)->shares.push_back(done);
  }
};

TEST_F(AudioRenderTest, EveryRenderFollowsItsPlanAndTheBarEndsAtItsEnd) {
  const struct {
    const char* name;
    int passes;
    double fade;
    bool loop;
  } cases[] = {
      {"one pass, ring-out", 1, 0, false},
      {"three passes, ring-out", 3, 0, false},
      {"two passes, fade", 2, 0.05, false},
      {"loop option", 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(48000);
    song_.info.wait = 20;
    song_.info.loop_start = 4;
    song_.info.loop_end = 12;
    Place(0, 10, 2, 40, 200);
    Place(8, 11, 1, 27, 200);
    ProgressLog log;
    AudioRenderOptions options;
    options.passes = c.passes;
    options.fade_seconds = c.fade;
    options.loop = c.loop;
    options.progress = ProgressLog::Record;
    options.progress_context = &log;
    const RenderPlan plan = PlanRender(options, 48000);
    RenderResult result;
    Render(options, &result);
    const uint64_t steps = c.loop ? 12 : 12 + uint64_t(c.passes - 1) * 8;
    const uint64_t ring_out = c.fade > 0 || c.loop ? 0 : 2 * 48000;
    EXPECT_EQ(plan.frames, FrameOf(steps, 48000, 20) + ring_out);
    EXPECT_DOUBLE_EQ(plan.seconds, double(plan.frames) / 48000);
    // The ring-out stops at silence; everything else is exact.
    if (ring_out) {
      EXPECT_LE(result.frames, plan.frames);
      EXPECT_GT(result.frames, FrameOf(steps, 48000, 20));
    } else {
      EXPECT_EQ(result.frames, plan.frames);
    }
    ASSERT_FALSE(log.shares.empty());
    EXPECT_TRUE(std::is_sorted(log.shares.begin(), log.shares.end()));
    EXPECT_LE(*std::max_element(log.shares.begin(), log.shares.end()), 1.0);
    EXPECT_EQ(log.shares.back(), 1.0);
  }
}

// Crafted headers that once rendered for ever: refused before the first
// frame, with the length the render would have.
TEST_F(AudioRenderTest, RendersLongerThanTheLimitAreRefusedWithTheirLength) {
  const fs::path out =
      fs::temp_directory_path() / ("kantiva-long-" + std::to_string(getpid()) + ".wav");
  const struct {
    const char* name;
    int32_t loop_start, loop_end;
    int passes;
    double max_seconds;
    const char* length;
  } cases[] = {
      {"the last loop end", 0, INT32_MAX, 1, DEFAULT_MAX_RENDER_SECONDS, "76354:58:28"},
      {"a loop at the last steps", INT32_MAX - 16, INT32_MAX, 9, DEFAULT_MAX_RENDER_SECONDS,
       "76354:58:45"},
      {"the first loop start", INT32_MIN, 16, 2, DEFAULT_MAX_RENDER_SECONDS, "76354:58:33"},
      {"passes past the limit", 0, 16, 65535, DEFAULT_MAX_RENDER_SECONDS, "37:16:57"},
      {"a lowered limit", 0, 16, 1, 3.0, "0:00:04"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(48000);
    song_.info.loop_start = c.loop_start;
    song_.info.loop_end = c.loop_end;
    Place(0, 0, 4, 40, 200);
    AudioRenderOptions options;
    options.passes = c.passes;
    options.max_seconds = c.max_seconds;
    std::string error;
    EXPECT_FALSE(ExportAudio(out.c_str(), AudioFileType::WAV, options, &error));
    EXPECT_NE(error.find(std::string("the render would last ") + c.length +
                         " (h:mm:ss), longer than the limit of"),
              std::string::npos)
        << error;
    EXPECT_FALSE(fs::exists(out));
  }
  // Just under the limit it renders.
  Open(48000);
  song_.info.loop_end = 16;
  Place(0, 0, 4, 40, 200);
  AudioRenderOptions options;
  options.max_seconds = 5.0;
  std::string error;
  EXPECT_TRUE(ExportAudio(out.c_str(), AudioFileType::WAV, options, &error)) << error;
  fs::remove(out);
}

// The sizes a WAV file's header states, read from the bytes.
struct WavSizes {
  std::string form;   // "RIFF" or "RF64"
  uint64_t riff = 0;  // everything after the first 8 bytes
  uint64_t data = 0;  // bytes of samples
  uint64_t file = 0;  // the file's real size
  std::vector<std::string> chunks;
};

uint64_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + size_t(i)];
  return v;
}

WavSizes ReadWavSizes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
  WavSizes s;
  s.file = b.size();
  if (b.size() < 12) return s;
  s.form.assign(b.begin(), b.begin() + 4);
  s.riff = Le(b, 4, 4);
  const bool rf64 = s.form == "RF64";
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
    s.chunks.push_back(id);
    uint64_t size = Le(b, at + 4, 4);
    if (rf64 && id == "ds64") {
      s.riff = Le(b, at + 8, 8);
      s.data = Le(b, at + 16, 8);
    }
    if (id == "data") {
      if (!rf64) s.data = size;
      size = s.data;
    }
    at += 8 + size + (size & 1);
  }
  return s;
}

class WavHeaderTest : public AudioRenderTest {
 protected:
  void TearDown() override {
    fs::remove(path_);
    AudioRenderTest::TearDown();
  }
  const fs::path path_ =
      fs::temp_directory_path() / ("kantiva-header-" + std::to_string(getpid()) + ".wav");
};

// The old writer wrapped sizes past 4 GiB round to small numbers; a WAV whose
// plan may pass 32 bits is RF64 and its ds64 chunk holds the real sizes.
TEST_F(WavHeaderTest, TheHeaderHoldsTheRealSizesInRiffOrRf64) {
  const uint64_t riff_frames = MAX_RIFF_DATA_BYTES / 4;
  const struct {
    uint64_t planned;
    bool loop;
    const char* form;
  } cases[] = {
      {1000, false, "RIFF"},
      {riff_frames, true, "RIFF"},
      {riff_frames + 1, false, "RF64"},
      {uint64_t(1) << 40, true, "RF64"},
  };
  const std::vector<int16_t> frames(2 * 1000, 123);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.planned << (c.loop ? " frames, looped" : " frames"));
    AudioFileWriter file;
    ASSERT_TRUE(file.Open(path_.c_str(), AudioFileType::WAV, 48000, c.planned)) << file.Error();
    ASSERT_TRUE(file.Write(frames.data(), 1000));
    RenderResult rendered;
    rendered.frames = 1000;
    if (c.loop) rendered.loop_start_frame = 100, rendered.loop_length_frames = 800;
    ASSERT_TRUE(file.Finish(rendered)) << file.Error();
    const WavSizes sizes = ReadWavSizes(path_);
    EXPECT_EQ(sizes.form, c.form);
    EXPECT_EQ(sizes.riff + 8, sizes.file);
    EXPECT_EQ(sizes.data, 4000u);
    EXPECT_EQ(sizes.chunks.back(), c.loop ? "smpl" : "data");
    SF_INFO info{};
    SNDFILE* back = sf_open(path_.c_str(), SFM_READ, &info);
    ASSERT_NE(back, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.frames, 1000);
    sf_close(back);
  }
}

}  // namespace
