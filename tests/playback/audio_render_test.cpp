// Offline renders: where notes land, how passes, ring-out, fade, mutes and
// the loop option shape the frames.
#include <algorithm>
#include <cmath>

#include "audio_render_support.h"

namespace {

std::vector<int16_t> Slice(const std::vector<int16_t>& s, uint64_t from, uint64_t frames) {
  return {s.begin() + 2 * from, s.begin() + 2 * (from + frames)};
}

bool Silent(const std::vector<int16_t>& s, uint64_t from, uint64_t to) {
  return std::all_of(s.begin() + 2 * from, s.begin() + 2 * to, [](int16_t v) { return v == 0; });
}

// A note at step k sounds exactly as the same note at step 0, shifted by the
// frame of step k, for several waits and both rates.
TEST_F(AudioRenderTest, OnsetsLandOnTheFrameOfTheirStep) {
  struct Case {
    uint32_t rate;
    uint16_t wait;
    int32_t step;
  };
  for (Case c : {Case{48000, 10, 3}, Case{44100, 7, 5}, Case{44100, 128, 2}, Case{48000, 33, 7}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, wait " << c.wait << ", step " << c.step);
    for (int32_t at : {0, c.step}) {
      Open(c.rate);
      song_.info.wait = c.wait;
      song_.info.loop_end = 16;
      song_.info.tracks[0].wave = 30;
      RebuildVoices(song_);
      Place(0, at, 2, 40, 200);
      Place(8, at, 1, 27, 200);
      std::vector<int16_t> rendered = Render();
      static std::vector<int16_t> at_zero;
      if (at == 0) {
        at_zero = rendered;
        continue;
      }
      uint64_t onset = FrameOf(uint64_t(at), c.rate, c.wait);
      EXPECT_TRUE(Silent(rendered, 0, onset));
      uint64_t compared = FrameOf(16, c.rate, c.wait) - onset;
      EXPECT_EQ(Slice(rendered, onset, compared), Slice(at_zero, 0, compared));
    }
  }
}

TEST_F(AudioRenderTest, PassesRingOutAndStopAtSilence) {
  song_.info.wait = 20;
  song_.info.loop_start = 4;
  song_.info.loop_end = 12;
  Place(0, 10, 2, 40, 200);  // a held tone ending on the last step
  Place(8, 11, 1, 27, 200);  // a drum hit on the last step rings on
  uint64_t step = FrameOf(1, 48000, 20);
  for (int passes : {1, 3}) {
    SCOPED_TRACE(passes);
    Reopen();
    AudioRenderOptions options;
    options.passes = passes;
    std::vector<int16_t> out = Render(options);
    uint64_t end = step * (12 + (passes - 1) * 8);
    uint64_t frames = out.size() / 2;
    EXPECT_GT(frames, end);
    EXPECT_LE(frames, end + uint64_t(RING_OUT_LIMIT_SECONDS * 48000));
    EXPECT_TRUE(out[out.size() - 1] != 0 || out[out.size() - 2] != 0);  // trailing silence dropped
  }
}

TEST_F(AudioRenderTest, FadeEndsTheLastPassWithoutRinging) {
  song_.info.wait = 10;
  song_.info.loop_end = 100;  // one second
  for (int32_t x = 0; x < 100; x += 4) Place(0, x, 4, 36 + x % 12, 250);
  std::vector<int16_t> full = Render();
  Reopen();
  AudioRenderOptions options;
  options.fade_seconds = 0.5;
  std::vector<int16_t> faded = Render(options);
  ASSERT_EQ(faded.size(), 2u * 48000);
  EXPECT_EQ(Slice(faded, 0, 24000), Slice(full, 0, 24000));
  auto peak = [&](uint64_t from, uint64_t frames) {
    int p = 0;
    for (uint64_t i = 2 * from; i < 2 * (from + frames); ++i)
      p = std::max(p, std::abs(int(faded[i])));
    return p;
  };
  int loud = peak(20000, 4000);
  EXPECT_GT(loud, 1000);
  EXPECT_LT(peak(36000, 2000), loud * 6 / 10);
  EXPECT_LT(peak(47800, 200), loud / 50);
}

TEST_F(AudioRenderTest, MutedTrackSoundsAsIfItWereEmpty) {
  song_.info.wait = 10;
  song_.info.loop_end = 32;
  Place(0, 0, 8, 40, 200);
  Place(1, 4, 8, 47, 200, 2);
  Place(9, 2, 1, 30, 200);
  song_.mute[1] = 1;
  song_.mute[9] = 1;
  std::vector<int16_t> muted = Render();
  song_.mute[1] = 0;
  song_.mute[9] = 0;
  song_.info.tracks[1].first = nullptr;
  song_.info.tracks[9].first = nullptr;
  Reopen();
  EXPECT_EQ(Render(), muted);
}

// The stored loop is the second pass: whatever rings across the loop end is
// at its start, exactly as every later pass of continuous playback has it.
TEST_F(AudioRenderTest, LoopOptionStoresIntroAndASeamlessLoop) {
  song_.info.wait = 10;
  song_.info.loop_start = 8;
  song_.info.loop_end = 24;
  Place(0, 2, 4, 40, 200);
  Place(0, 20, 8, 45, 200);  // crosses the loop end by four steps
  Place(8, 23, 1, 27, 200);  // a drum ringing over the loop point
  Place(9, 8, 1, 30, 200);
  AudioRenderOptions loop;
  loop.loop = true;
  RenderResult result;
  std::vector<int16_t> looped = Render(loop, &result);
  uint64_t step = 480;
  EXPECT_EQ(result.loop_start_frame, 8 * step);
  EXPECT_EQ(result.loop_length_frames, 16 * step);
  ASSERT_EQ(looped.size(), 2 * (8 + 16) * step);

  Reopen();
  AudioRenderOptions three;
  three.passes = 3;
  std::vector<int16_t> continuous = Render(three);
  EXPECT_EQ(Slice(looped, 0, 8 * step), Slice(continuous, 0, 8 * step));
  std::vector<int16_t> region = Slice(looped, 8 * step, 16 * step);
  EXPECT_EQ(region, Slice(continuous, 24 * step, 16 * step));
  // Looping the region again continues as the third pass does.
  EXPECT_EQ(Slice(region, 0, 16 * step), Slice(continuous, 40 * step, 16 * step));
  EXPECT_FALSE(Silent(region, 0, 4 * step));
}

TEST_F(AudioRenderTest, RefusesWhatCannotBeRendered) {
  MemorySink sink;
  RenderResult result;
  AudioRenderOptions loop;
  loop.loop = true;
  song_.info.loop_start = 16;
  song_.info.loop_end = 16;
  EXPECT_FALSE(RenderSongAudio(loop, sink, &result));
  song_.info.loop_end = 32;
  song_.info.wait = 0;
  EXPECT_FALSE(RenderSongAudio({}, sink, &result));
  song_.info.wait = 10;
  SoundShutdown();
  EXPECT_FALSE(RenderSongAudio({}, sink, &result));
}

}  // namespace
