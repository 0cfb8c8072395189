/*
 * Checks the software mixer by rendering to memory and measuring the samples, with no sound
 * device. A test creates a buffer of unsigned 8-bit mono, fills it, sets frequency, volume or pan,
 * plays it and renders frames; time moves on just by rendering, so positions and step times can be
 * checked to the frame. The later tests cover the step clock, whose callback runs inside the
 * rendering and may call the mixer back.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "audio_measure.h"
#include "sound/offline_render.h"

namespace {

// 48 frames to the millisecond, so waits in whole milliseconds fall on whole frames.
constexpr uint32_t RATE = 48000;

// One full cycle around 128, the middle of unsigned 8-bit sound. The default amplitude of 100
// spans 28 to 228; 127 is the most that stays symmetric within a byte, from 1 to 255.
std::vector<uint8_t> SineCycle(int length, int amplitude = 100) {
  std::vector<uint8_t> bytes(length);
  for (int i = 0; i < length; ++i) {
    bytes[i] = static_cast<uint8_t>(128 + std::lround(amplitude * std::sin(2 * M_PI * i / length)));
  }
  return bytes;
}

// With 128 the buffer is silent. With 228 each sounding frame is above zero, so LastAbove with
// threshold 0 finds the exact frame where the sound ends.
std::vector<uint8_t> Constant(int length, uint8_t value) {
  return std::vector<uint8_t>(length, value);
}

// Pass RATE to have one sample per output frame, which lets a test count frames and samples alike.
// At the default 22050 a sample lasts about 2.18 frames at 48 kHz.
SoundBuffer MakeBuffer(Mixer& mixer, const std::vector<uint8_t>& bytes, uint32_t rate = 22050) {
  SoundBuffer b = mixer.CreateBuffer(static_cast<uint32_t>(bytes.size()), MonoU8Format(rate));
  EXPECT_NE(b, NO_SOUND_BUFFER);
  EXPECT_TRUE(mixer.WriteBuffer(b, 0, bytes));
  return b;
}

// Expects a live handle. Tests of released handles call GetState themselves, since it returns
// false for those.
SoundBufferState StateOf(const Mixer& mixer, SoundBuffer b) {
  SoundBufferState s;
  EXPECT_TRUE(mixer.GetState(b, &s));
  return s;
}

// Each format differs from an accepted one in a single respect. The 16-bit one also gets a block
// size of 2, so that it is consistent in itself and refused for its width.
TEST(Mixer, CreateRefusesWhatItCannotPlay) {
  Mixer mixer;
  EXPECT_EQ(mixer.CreateBuffer(0, MonoU8Format(22050)), NO_SOUND_BUFFER);
  EXPECT_EQ(mixer.CreateBuffer(Mixer::MAX_BUFFER_BYTES + 1, MonoU8Format(22050)), NO_SOUND_BUFFER);
  PcmFormat sixteen_bit = MonoU8Format(22050);
  sixteen_bit.bits_per_sample = 16;
  sixteen_bit.block_align = 2;
  EXPECT_EQ(mixer.CreateBuffer(100, sixteen_bit), NO_SOUND_BUFFER);
  PcmFormat stereo = MonoU8Format(22050);
  stereo.channels = 2;
  EXPECT_EQ(mixer.CreateBuffer(100, stereo), NO_SOUND_BUFFER);
  PcmFormat not_pcm = MonoU8Format(22050);
  not_pcm.format_tag = 2;
  EXPECT_EQ(mixer.CreateBuffer(100, not_pcm), NO_SOUND_BUFFER);
}

// Buffers of one byte will do, as the limit here is on their number. Releasing any one of them,
// here the one at index 17, makes room again.
TEST(Mixer, CreationFailsOnceEverySlotIsTaken) {
  Mixer mixer;
  std::vector<SoundBuffer> buffers;
  for (int i = 0; i < Mixer::MAX_BUFFERS; ++i)
    buffers.push_back(mixer.CreateBuffer(1, MonoU8Format(22050)));
  EXPECT_EQ(std::count(buffers.begin(), buffers.end(), NO_SOUND_BUFFER), 0);
  EXPECT_EQ(mixer.CreateBuffer(1, MonoU8Format(22050)), NO_SOUND_BUFFER);
  mixer.ReleaseBuffer(buffers[17]);
  EXPECT_NE(mixer.CreateBuffer(1, MonoU8Format(22050)), NO_SOUND_BUFFER);
}

// Volume 0 is full level, with attenuation going below it, and pan 0 is the centre. The contents
// must start at 128, since zero bytes would be the lowest level and not silence.
TEST(Mixer, NewBufferIsSilentStoppedAtItsFormatRate) {
  Mixer mixer;
  SoundBuffer b = mixer.CreateBuffer(64, MonoU8Format(11025));
  SoundBufferState s = StateOf(mixer, b);
  EXPECT_EQ(s.bytes, 64u);
  EXPECT_FALSE(s.playing);
  EXPECT_EQ(s.frequency, 11025u);
  EXPECT_EQ(s.volume, 0);
  EXPECT_EQ(s.pan, 0);
  std::vector<uint8_t> contents(64);
  ASSERT_TRUE(mixer.ReadBuffer(b, 0, contents));
  EXPECT_EQ(contents, Constant(64, 128));
}

// Four bytes at offset 4 end exactly at 8 and fit; at offset 5 they would end at 9, and the write
// is refused. The read afterwards shows that the refused write left the bytes alone.
TEST(Mixer, WriteChecksItsRangeAndReleasedHandlesStayDead) {
  Mixer mixer;
  SoundBuffer b = mixer.CreateBuffer(8, MonoU8Format(22050));
  std::vector<uint8_t> four = {1, 2, 3, 4};
  EXPECT_TRUE(mixer.WriteBuffer(b, 4, four));
  EXPECT_FALSE(mixer.WriteBuffer(b, 5, four));
  std::vector<uint8_t> back(4);
  ASSERT_TRUE(mixer.ReadBuffer(b, 4, back));
  EXPECT_EQ(back, four);

  mixer.ReleaseBuffer(b);
  SoundBufferState s;
  EXPECT_FALSE(mixer.GetState(b, &s));
  SoundBuffer reused = mixer.CreateBuffer(8, MonoU8Format(22050));
  EXPECT_NE(reused, b);  // same slot, new generation
  mixer.Play(b, true);   // the dead handle touches nothing
  EXPECT_FALSE(StateOf(mixer, reused).playing);
}

TEST(Mixer, LoopingTonePlaysAtItsFrequency) {
  Mixer mixer(RATE);
  SoundBuffer b = MakeBuffer(mixer, SineCycle(128));
  // The frequency is in samples per second, so 128 samples per cycle times 440 gives a tone of 440
  // Hz.
  mixer.SetFrequency(b, 128 * 440);
  mixer.Play(b, true);
  auto left = Channel(RenderFrames(&mixer, RATE / 2), 0);
  EXPECT_NEAR(MeasureFrequency(left, RATE, 440.0), 440.0, 440.0 * 0.001);
  EXPECT_TRUE(StateOf(mixer, b).playing);
}

// The context is the test's own int, so the count can be read between renders.
void CountMixerStep(void* count) { ++*static_cast<int*>(count); }

// A new device at another rate: the tone keeps its pitch, the next step and
// a pending FinishPassAfter keep their distance in time.
TEST(Mixer, ANewOutputRateKeepsPitchAndTiming) {
  Mixer mixer(48000);
  SoundBuffer tone = MakeBuffer(mixer, SineCycle(128));
  mixer.SetFrequency(tone, 128 * 440);
  mixer.Play(tone, true);
  int steps = 0;
  mixer.StartStepClock(10, CountMixerStep, &steps);  // 480 frames at 48 kHz
  RenderFrames(&mixer, 240);                         // 5 ms: halfway to the second step
  ASSERT_EQ(steps, 1);
  SoundBuffer once = MakeBuffer(mixer, SineCycle(128));
  mixer.SetFrequency(once, 128 * 441);  // a cycle of 100 frames at 44.1 kHz
  mixer.Play(once, true);
  mixer.FinishPassAfter(once, 4800);  // 100 ms from now
  mixer.SetOutputRate(44100);
  EXPECT_EQ(mixer.OutputRate(), 44100u);
  // The 240 frames left at 48 kHz are 5 ms, or 220.5 frames at 44.1 kHz. After 220 the step is
  // still due, and one frame more brings it.
  RenderFrames(&mixer, 220);  // 4.99 ms at 44.1 kHz
  EXPECT_EQ(steps, 1);
  RenderFrames(&mixer, 1);
  EXPECT_EQ(steps, 2);
  // 10 ms is 441 frames, so eight more steps follow the second one.
  RenderFrames(&mixer, 441 * 8);  // the steps after it, 441 frames apart
  EXPECT_EQ(steps, 10);
  // 100 ms after the FinishPassAfter, at 44.1 kHz: 4410 frames, then to the end of its cycle.
  RenderFrames(&mixer, 4410 - 221 - 441 * 8 - 10);
  // Ten frames before the 100 ms are over, so the loop still runs.
  EXPECT_TRUE(StateOf(mixer, once).playing);
  // Passes the mark and then allows one whole cycle of 100 frames, the longest the pass under way
  // can take to end.
  RenderFrames(&mixer, 10 + 100);
  EXPECT_FALSE(StateOf(mixer, once).playing);
  mixer.StopStepClock();
  // Silences the second tone in any case, as it would disturb the pitch measurement.
  mixer.Stop(once);
  auto left = Channel(RenderFrames(&mixer, 44100 / 2), 0);
  EXPECT_NEAR(MeasureFrequency(left, 44100, 440.0), 440.0, 440.0 * 0.001);
}

// A looping cycle of 100 samples at 22050 Hz (about 218 output frames per
// pass), a quarter of the way in when FinishPass is called.
TEST(Mixer, FinishPassEndsALoopAtTheEndOfItsPassAndStartsNothing) {
  Mixer mixer(RATE);
  SoundBuffer b = MakeBuffer(mixer, SineCycle(100));
  // FinishPass returns false for a stopped buffer and must not start it.
  EXPECT_FALSE(mixer.FinishPass(b)) << "a stopped buffer";
  EXPECT_FALSE(StateOf(mixer, b).playing);
  mixer.Play(b, true);
  // A pass is 100 * 48000 / 22050 = 217.7 frames. After 708 frames three passes are over, and
  // about 163 frames of the fourth remain, which is what the limits of 150 and 170 enclose.
  RenderFrames(&mixer, 3 * 218 + 54);
  ASSERT_TRUE(mixer.FinishPass(b));
  const std::vector<double> rest = Channel(RenderFrames(&mixer, 400), 0);
  EXPECT_FALSE(StateOf(mixer, b).playing);
  EXPECT_EQ(StateOf(mixer, b).position, 0u);
  // Takes the last frame that is not zero, since the sine also crosses zero in the middle of its
  // pass.
  size_t sounding = 0;
  for (size_t f = 0; f < rest.size(); ++f)
    if (rest[f] != 0) sounding = f + 1;
  EXPECT_GT(sounding, 150u) << "the pass was cut";
  EXPECT_LT(sounding, 170u) << "the loop went round again";
}

TEST(Mixer, FrequencyChangeTakesEffectWhilePlaying) {
  Mixer mixer(RATE);
  SoundBuffer b = MakeBuffer(mixer, SineCycle(64));
  mixer.SetFrequency(b, 64 * 300);
  mixer.Play(b, true);
  RenderFrames(&mixer, 1000);
  // No new Play: the voice under way must take up the new rate. The 1000 frames before it make
  // sure that it was already running at the old one.
  mixer.SetFrequency(b, 64 * 600);
  auto left = Channel(RenderFrames(&mixer, RATE / 4), 0);
  EXPECT_NEAR(MeasureFrequency(left, RATE, 600.0), 600.0, 0.6);
}

// Zero has no meaning of its own here and is raised to the lowest frequency, as any value too
// small would be.
TEST(Mixer, FrequencyIsClampedToTheDeviceRange) {
  Mixer mixer;
  SoundBuffer b = mixer.CreateBuffer(8, MonoU8Format(22050));
  mixer.SetFrequency(b, 0);
  EXPECT_EQ(StateOf(mixer, b).frequency, Mixer::MIN_FREQUENCY);
  mixer.SetFrequency(b, 5000000);
  EXPECT_EQ(StateOf(mixer, b).frequency, Mixer::MAX_FREQUENCY);
}

// The 480 samples fill frames 0 to 479, and the rest of the render must be silent.
TEST(Mixer, PlayOnceEndsAfterOnePassWithThePositionBackAtZero) {
  Mixer mixer(RATE);
  SoundBuffer b = MakeBuffer(mixer, Constant(480, 228), RATE);  // 10 ms at the output rate
  mixer.Play(b, false);
  auto left = Channel(RenderFrames(&mixer, 1000), 0);
  EXPECT_EQ(LastAbove(left, 0), 479);
  SoundBufferState s = StateOf(mixer, b);
  EXPECT_FALSE(s.playing);
  EXPECT_EQ(s.position, 0u);
}

// A pass that ends on the last frame of a render has ended: the buffer reads
// as stopped at 0, and playing it again starts a new pass.
TEST(Mixer, PassEndingWithTheRenderIsOverAtOnce) {
  // The render stops exactly where the pass does. If the end were noticed on the next frame only,
  // the buffer would still read as playing, and the second Play would not start from the
  // beginning.
  Mixer mixer(RATE);
  SoundBuffer b = MakeBuffer(mixer, Constant(480, 228), RATE);
  mixer.Play(b, false);
  RenderFrames(&mixer, 480);
  SoundBufferState s = StateOf(mixer, b);
  EXPECT_FALSE(s.playing);
  EXPECT_EQ(s.position, 0u);
  mixer.Play(b, false);
  EXPECT_EQ(LastAbove(Channel(RenderFrames(&mixer, 1000), 0), 0), 479);
}

// Play without looping on a running loop just takes the looping away. At sample 30 of 100, 70
// remain, so the last sounding frame is 69.
TEST(Mixer, PlayOnceOnALoopingBufferFinishesTheCurrentPass) {
  Mixer mixer(RATE);
  SoundBuffer b = MakeBuffer(mixer, Constant(100, 228), RATE);
  mixer.Play(b, true);
  RenderFrames(&mixer, 1030);  // 10 passes and 30 samples into the 11th
  EXPECT_EQ(StateOf(mixer, b).position, 30u);
  mixer.Play(b, false);
  EXPECT_TRUE(StateOf(mixer, b).playing);  // not restarted, not stopped
  auto left = Channel(RenderFrames(&mixer, 500), 0);
  EXPECT_EQ(LastAbove(left, 0), 69);
  EXPECT_FALSE(StateOf(mixer, b).playing);
}

// Stop is a pause: 250 of 1000 samples are played, nothing sounds while it is stopped, and the
// next Play brings the other 750. After that pass has ended, SetPosition at 900 leaves 100 samples
// to hear.
TEST(Mixer, StopKeepsThePositionAndPlayResumesFromIt) {
  Mixer mixer(RATE);
  SoundBuffer b = MakeBuffer(mixer, Constant(1000, 228), RATE);
  mixer.Play(b, false);
  RenderFrames(&mixer, 250);
  mixer.Stop(b);
  EXPECT_EQ(StateOf(mixer, b).position, 250u);
  EXPECT_EQ(LastAbove(Channel(RenderFrames(&mixer, 100), 0), 0), -1);
  mixer.Play(b, false);
  EXPECT_EQ(LastAbove(Channel(RenderFrames(&mixer, 1000), 0), 0), 749);
  mixer.SetPosition(b, 900);
  mixer.Play(b, false);
  EXPECT_EQ(LastAbove(Channel(RenderFrames(&mixer, 1000), 0), 0), 99);
}

// From its frame on, however the output is chunked, the looping buffer plays
// out the pass it is in and stops at its end, back at position 0; a new Play
// or Stop withdraws it, and a buffer that does not loop plays out as before.
TEST(Mixer, FinishPassAfterEndsTheToneWhereItsPassEnds) {
  // Each list adds up to 2000 frames. Two of them break exactly at 300, where the request falls
  // due, and one at 320, where the tone ends; those are the places where an error in counting
  // across renders would show.
  for (std::vector<size_t> chunks :
       {std::vector<size_t>{2000}, {1, 299, 512, 1188}, {300, 1700}, {320, 1680}}) {
    Mixer mixer(RATE);
    SoundBuffer b = MakeBuffer(mixer, Constant(64, 228), RATE);
    RenderFrames(&mixer, 37);  // the count starts where the output is, not at 0
    mixer.Play(b, true);
    mixer.FinishPassAfter(b, 300);
    std::vector<double> left;
    for (size_t n : chunks) {
      auto part = Channel(RenderFrames(&mixer, n), 0);
      left.insert(left.end(), part.begin(), part.end());
    }
    EXPECT_EQ(LastAbove(left, 0), 319);  // 300 frames, then the rest of the fifth pass of 64
    SoundBufferState s = StateOf(mixer, b);
    EXPECT_FALSE(s.playing);
    EXPECT_EQ(s.position, 0u);
  }
  Mixer mixer(RATE);
  SoundBuffer b = MakeBuffer(mixer, Constant(64, 228), RATE);
  mixer.Play(b, true);
  mixer.FinishPassAfter(b, 100);
  // Starting again drops the pending request, so the tone fills all 500 frames instead of ending
  // at the close of its pass.
  mixer.Play(b, true);  // a new start owns the buffer
  EXPECT_EQ(LastAbove(Channel(RenderFrames(&mixer, 500), 0), 0), 499);
  mixer.FinishPassAfter(b, 100);
  // Stop drops the request as well; the Play after it must not inherit an old end.
  mixer.Stop(b);
  mixer.Play(b, true);
  EXPECT_EQ(LastAbove(Channel(RenderFrames(&mixer, 500), 0), 0), 499);
  SoundBuffer once = MakeBuffer(mixer, Constant(400, 228), RATE);
  // Silences the loop, so that what is heard next comes from `once` alone.
  mixer.Stop(b);
  mixer.Play(once, false);
  // The buffer has no loop to leave, so the request at frame 100 must not cut it short: all 400
  // samples play.
  mixer.FinishPassAfter(once, 100);
  EXPECT_EQ(LastAbove(Channel(RenderFrames(&mixer, 500), 0), 0), 399);
}

// A negative pan lowers the right channel, a positive one the left, and the volume adds to both:
// volume -440 with pan 410 gives -4.4 - 4.1 = -8.5 dB on the left and -4.4 dB on the right. At
// -10000 nothing may be heard; the -200 dB in the table stands in for that, as it comes to far
// less than one step of the output.
TEST(Mixer, VolumeAndPanAttenuateInHundredthsOfADecibel) {
  struct Case {
    int32_t volume, pan;
    double left_db, right_db;
  };
  const Case cases[] = {
      {0, 0, 0, 0},        {-600, 0, -6, -6},       {0, -2560, 0, -25.6},
      {0, 2560, -25.6, 0}, {-440, 410, -8.5, -4.4}, {-10000, 0, -200, -200},
  };
  for (const Case& c : cases) {
    Mixer mixer(RATE);
    SoundBuffer b = MakeBuffer(mixer, Constant(4800, 228), RATE);
    mixer.Play(b, false);
    // The byte 228 is 100 above the middle, out of 128. VOICE_LEVEL is the share of full scale
    // that one voice gets.
    double full = 100.0 / 128.0 * Mixer::VOICE_LEVEL * 32767.0;
    mixer.SetVolume(b, c.volume);
    mixer.SetPan(b, c.pan);
    auto frames = RenderFrames(&mixer, 1000);
    for (int channel = 0; channel < 2; ++channel) {
      double expected = full * std::pow(10.0, (channel ? c.right_db : c.left_db) / 20.0);
      // Samples alternate left and right, so frame 500 starts at index 1000.
      EXPECT_NEAR(frames[500 * 2 + channel], expected, 1.0)
          << "volume " << c.volume << " pan " << c.pan << " channel " << channel;
    }
  }
}

// The bytes 255 and 1 are 127 above and below the middle, so the pairs cancel. The second part
// plays sixteen voices at byte 0, the lowest level there is: the sum must come close to full scale
// yet stay short of it.
TEST(Mixer, SixteenVoicesAtFullLevelStayBelowFullScale) {
  Mixer mixer(RATE);
  for (int i = 0; i < 16; ++i) {
    mixer.Play(MakeBuffer(mixer, Constant(4800, 255), RATE), false);
    mixer.Play(MakeBuffer(mixer, Constant(4800, 1), RATE), false);
  }
  auto frames = RenderFrames(&mixer, 2000);
  // Sixteen at the top and sixteen at the bottom cancel exactly.
  EXPECT_EQ(frames[1000], 0);

  Mixer loud(RATE);
  for (int i = 0; i < 16; ++i) loud.Play(MakeBuffer(loud, Constant(4800, 0), RATE), false);
  auto low = RenderFrames(&loud, 100);
  EXPECT_LT(low[100], -30000);
  EXPECT_GT(low[100], -32767);
}

// Samples are compared for equality, without a tolerance. The odd frequencies put the voices
// between samples at the chunk borders, so the fraction must carry over from one render to the
// next. The hit lasts about 3000 * 48000 / 31111 = 4629 frames and ends within the 6000.
TEST(Mixer, OutputDoesNotDependOnHowRenderingIsChunked) {
  auto run = [](const std::vector<size_t>& chunks) {
    Mixer mixer(RATE);
    SoundBuffer tone = MakeBuffer(mixer, SineCycle(32));
    SoundBuffer hit = MakeBuffer(mixer, SineCycle(3000, 120));
    mixer.SetFrequency(tone, 12345);
    mixer.SetPan(tone, -700);
    mixer.Play(tone, true);
    mixer.SetFrequency(hit, 31111);
    mixer.Play(hit, false);
    for (int i = 0; i < 6; ++i) {  // loud enough to work the knee
      SoundBuffer loud = MakeBuffer(mixer, SineCycle(50 + i, 127));
      mixer.SetFrequency(loud, 9000 + 1000 * i);
      mixer.Play(loud, true);
    }
    std::vector<int16_t> all;
    // Both lists of chunks used below add up to 6000 frames, as the single render does.
    for (size_t n : chunks) {
      auto part = RenderFrames(&mixer, n);
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  };
  auto whole = run({6000});
  EXPECT_EQ(run({1, 255, 256, 1000, 4488}), whole);
  EXPECT_EQ(run({513, 511, 4976}), whole);
}

// The window's voices are built, released and built again in another order
// than a render's, so the same buffers sit in other slots: the sum of the
// voices must not depend on the order the mixer visits them.
TEST(Mixer, OutputDoesNotDependOnWhichSlotsTheBuffersHold) {
  struct Voice {
    int cycle, amplitude;
    uint32_t frequency;
    int32_t volume, pan;
  };
  const std::vector<Voice> voices = {{32, 127, 8372, 0, -2560},   {64, 90, 16744, -440, 410},
                                     {128, 127, 33488, -200, 0},  {256, 70, 4186, -1200, 2560},
                                     {50, 127, 11111, -40, -840}, {3000, 120, 22050, 0, 1270}};
  auto run = [&](const std::vector<size_t>& order, int holes) {
    Mixer mixer(RATE);
    // Every second one of the buffers made beforehand leaves a hole that a
    // voice fills, as a rebuild's released buffers do.
    std::vector<SoundBuffer> placeholders;
    for (int i = 0; i < 2 * holes; ++i) placeholders.push_back(MakeBuffer(mixer, Constant(8, 128)));
    // With three holes, six placeholders are made and numbers 1, 3 and 5 released. The others
    // stay, silent at 128 and not played.
    for (int i = 0; i < holes; ++i) mixer.ReleaseBuffer(placeholders[size_t(2 * i + 1)]);
    // Indexed by voice and not by order of creation, so the settings and the starts below run in
    // the same sequence each time and just the creation order differs.
    std::vector<SoundBuffer> made(voices.size());
    for (size_t i : order)
      made[i] = MakeBuffer(mixer, SineCycle(voices[i].cycle, voices[i].amplitude));
    for (size_t i = 0; i < voices.size(); ++i) {
      mixer.SetFrequency(made[i], voices[i].frequency);
      mixer.SetVolume(made[i], voices[i].volume);
      mixer.SetPan(made[i], voices[i].pan);
      // The short cycles loop; the one of 3000 samples plays once.
      mixer.Play(made[i], voices[i].cycle < 1000);
    }
    return RenderFrames(&mixer, 48000);
  };
  // Counts unequal samples, so a failure shows how much differs and does not print the whole
  // render. Both renders must have the same length.
  auto differing = [](const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    size_t count = 0;
    for (size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
  };
  const auto in_order = run({0, 1, 2, 3, 4, 5}, 0);
  EXPECT_EQ(differing(run({5, 4, 3, 2, 1, 0}, 0), in_order), 0u) << "made the other way round";
  EXPECT_EQ(differing(run({3, 0, 5, 1, 4, 2}, 0), in_order), 0u) << "made shuffled";
  EXPECT_EQ(differing(run({2, 4, 0, 1, 5, 3}, 3), in_order), 0u)
      << "made into the holes of released buffers";
}

// Step clock.

struct StepLog {
  explicit StepLog(Mixer* m) : mixer(m) {}
  Mixer* mixer;
  std::vector<uint64_t> frames;
  // Counts of steps after which LogStep acts; -1 never matches a count, so both actions are off
  // unless a test sets them.
  int stop_after = -1;
  int change_wait_after = -1;
  uint32_t new_wait = 0;
};

// Logs the frame first, so `n` includes the step now running. The actions call the mixer from
// within its own render, which the step clock has to allow.
void LogStep(void* context) {
  auto* log = static_cast<StepLog*>(context);
  log->frames.push_back(log->mixer->FramesRendered());
  int n = static_cast<int>(log->frames.size());
  if (n == log->change_wait_after) log->mixer->SetStepWait(log->new_wait);
  if (n == log->stop_after) log->mixer->StopStepClock();
}

TEST(StepClock, FiresAtExactSamplePositionsWithoutDrift) {
  struct Case {
    uint32_t rate, wait;
  };
  for (Case c : {Case{48000, 1}, Case{48000, 13}, Case{48000, 125}, Case{44100, 7},
                 Case{44100, 113}, Case{22050, 3}}) {
    Mixer mixer(c.rate);
    StepLog log(&mixer);
    mixer.StartStepClock(c.wait, LogStep, &log);
    // Odd chunk sizes, so steps fall inside chunks as they will from a device.
    for (int i = 0; i < 200; ++i) RenderFrames(&mixer, 997);
    ASSERT_GT(log.frames.size(), 10u);
    for (size_t i = 0; i < log.frames.size(); ++i) {
      // Worked out from the start, not by adding up rounded waits: 7 ms at 44100 Hz is 308.7
      // frames, so the steps fall at 0, 308, 617 and 926. Adding 308 each time would already give
      // 924 for the last of these.
      uint64_t expected = i * static_cast<uint64_t>(c.rate) * c.wait / 1000;
      ASSERT_EQ(log.frames[i], expected)
          << "rate " << c.rate << " wait " << c.wait << " step " << i;
    }
  }
}

// With the last argument false, the clock starts at frame 100 and first steps at 100 + 480 = 580.
// Frames are counted from the mixer's creation, not from the clock's start.
TEST(StepClock, FirstStepCanWaitOneInterval) {
  Mixer mixer(RATE);
  RenderFrames(&mixer, 100);
  StepLog log(&mixer);
  mixer.StartStepClock(10, LogStep, &log, false);
  RenderFrames(&mixer, 2000);
  EXPECT_EQ(log.frames, (std::vector<uint64_t>{580, 1060, 1540, 2020}));
}

// The second step, at 480, sets a wait of 5 ms, or 240 frames. The step that follows already uses
// it, at 720.
TEST(StepClock, WaitChangeTakesEffectAfterTheNextStep) {
  Mixer mixer(RATE);
  StepLog log(&mixer);
  log.change_wait_after = 2;
  log.new_wait = 5;
  mixer.StartStepClock(10, LogStep, &log);
  RenderFrames(&mixer, 1500);
  EXPECT_EQ(log.frames, (std::vector<uint64_t>{0, 480, 720, 960, 1200, 1440}));
}

// One millisecond is 48 frames. The step that stops the clock is itself still logged, and no more
// follow in the same render.
TEST(StepClock, StopFromInsideTheStepEndsIt) {
  Mixer mixer(RATE);
  StepLog log(&mixer);
  log.stop_after = 3;
  mixer.StartStepClock(1, LogStep, &log);
  RenderFrames(&mixer, 1000);
  EXPECT_EQ(log.frames, (std::vector<uint64_t>{0, 48, 96}));
  EXPECT_FALSE(mixer.StepClockRunning());
}

// A step's buffer operations land exactly on the step's frame.
void StartTone(void* context) {
  // The context pairs the mixer with the buffer. Stopping the clock keeps a later step from
  // playing the buffer again.
  auto* b = static_cast<std::pair<Mixer*, SoundBuffer>*>(context);
  b->first->Play(b->second, false);
  b->first->StopStepClock();
}

TEST(StepClock, OperationsOfAStepStartOnItsFrame) {
  Mixer mixer(RATE);
  SoundBuffer b = MakeBuffer(mixer, Constant(10, 228), RATE);
  std::pair<Mixer*, SoundBuffer> context{&mixer, b};
  mixer.StartStepClock(7, StartTone, &context, false);  // 336 frames
  auto left = Channel(RenderFrames(&mixer, 1000), 0);
  // 7 ms is 336 frames, so frame 335 is the last silent one, and the ten samples fill 336 to 345.
  // Starting at the border of a render chunk instead would shift them.
  EXPECT_EQ(left[335], 0);
  EXPECT_GT(left[336], 0);
  EXPECT_EQ(LastAbove(left, 0), 345);
}

}  // namespace
