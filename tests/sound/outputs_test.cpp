/*
 * Checks the sound outputs from both ends: an offline render compared byte by byte, and outputs
 * that pull a mixer on their own thread. The offline tests build sounds from known sample values,
 * so a frame's sign and position tell which sample was heard. The real-time tests register a step
 * callback on the mixer before or while an output pulls it, wait for a count with a deadline, and
 * stop the clock before the counter goes out of scope. The last tests go through the global sound
 * functions, where a shutdown must end each session before the next begins.
 */
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "audio_measure.h"
#include "sound/audio_output.h"
#include "sound/offline_render.h"
#include "sound/one_shot.h"
#include "sound/sound_device.h"
#include "sound/voices.h"

namespace {

// The buffer takes its size from the file system first, so a read that comes up short fails the
// expectation.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes(std::filesystem::file_size(path));
  FILE* f = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
  return bytes;
}

// The top byte is widened to unsigned before its shift: as a plain int, a value of 128 or more
// would move into the sign bit. The bytes 40, 0, 0, 0 give 40.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Ten frames of two 16-bit channels make 40 bytes of data behind a 44-byte header, and the RIFF
// size leaves out its own first 8 bytes, hence 36 + 40. The buffer holds just four samples and
// isn't looped, yet the file still has all ten frames. Mixer and buffer share one rate, so frame 1
// is exactly sample 1, found at byte 44 + 4 = 48.
TEST(OfflineRender, WritesACanonicalSixteenBitStereoWav) {
  Mixer mixer(44100);
  SoundBuffer b = mixer.CreateBuffer(4, MonoU8Format(44100));
  std::vector<uint8_t> ramp = {128, 192, 64, 255};
  mixer.WriteBuffer(b, 0, ramp);
  mixer.Play(b, false);
  auto path = std::filesystem::temp_directory_path() / "kantiva_offline_render_test.wav";
  ASSERT_TRUE(RenderToWavFile(&mixer, 10, path.c_str()));
  auto bytes = ReadFile(path);
  std::filesystem::remove(path);
  ASSERT_EQ(bytes.size(), 44u + 40);
  EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
  EXPECT_EQ(Le32(&bytes[4]), 36u + 40);
  EXPECT_EQ(std::memcmp(&bytes[8], "WAVEfmt ", 8), 0);
  EXPECT_EQ(Le16(&bytes[22]), 2);           // channels
  EXPECT_EQ(Le32(&bytes[24]), 44100u);      // rate
  EXPECT_EQ(Le32(&bytes[28]), 44100u * 4);  // bytes per second
  EXPECT_EQ(Le16(&bytes[34]), 16);
  EXPECT_EQ(std::memcmp(&bytes[36], "data", 4), 0);
  EXPECT_EQ(Le32(&bytes[40]), 40u);
  // Frame 1 holds sample 192, left and right, at a quarter of full scale.
  int16_t left = static_cast<int16_t>(Le16(&bytes[48])),
          right = static_cast<int16_t>(Le16(&bytes[50]));
  // Unsigned 8-bit samples have their silence at 128, so 192 lies 64 above it, half of the
  // positive range, before the voice level scales it.
  EXPECT_EQ(left, std::lrint(64.0 / 128 * Mixer::VOICE_LEVEL * 32767));
  EXPECT_EQ(left, right);
}

TEST(OfflineRender, ReportsAFileThatCannotBeWritten) {
  Mixer mixer;
  EXPECT_FALSE(RenderToWavFile(&mixer, 10, "/nonexistent-folder/out.wav"));
}

// Builds a mono 8-bit PCM image at 22050 Hz (0x5622, low byte first), with the data length
// appended byte by byte. The RIFF size stays zero and an odd sample count gets no pad byte, so a
// parser that insisted on either would refuse these images.
std::vector<uint8_t> RiffWave(const std::vector<uint8_t>& samples) {
  std::vector<uint8_t> image = {'R',  'I',  'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V',  'E',  'f', 'm',
                                't',  ' ',  16,  0,   0, 0, 1, 0, 1,   0,   0x22, 0x56, 0,   0,
                                0x22, 0x56, 0,   0,   1, 0, 8, 0, 'd', 'a', 't',  'a'};
  uint32_t n = static_cast<uint32_t>(samples.size());
  for (int i = 0; i < 4; ++i) image.push_back(static_cast<uint8_t>(n >> (8 * i)));
  image.insert(image.end(), samples.begin(), samples.end());
  return image;
}

TEST(OneShot, ReadsRiffWaveImagesAndRefusesBrokenOnes) {
  PcmFormat format;
  std::span<const uint8_t> samples;
  auto image = RiffWave({1, 2, 3});
  ASSERT_TRUE(ParseRiffWave(image, &format, &samples));
  EXPECT_EQ(format.samples_per_sec, 22050u);
  EXPECT_EQ(samples.size(), 3u);
  EXPECT_EQ(samples[2], 3);
  auto truncated = image;
  truncated.resize(image.size() - 1);  // the data chunk runs past the end
  EXPECT_FALSE(ParseRiffWave(truncated, &format, &samples));
  auto not_wave = image;
  // Byte 8 is the W of the WAVE tag; the chunks after it stay intact, so the tag alone must cause
  // the refusal.
  not_wave[8] = 'X';
  EXPECT_FALSE(ParseRiffWave(not_wave, &format, &samples));
}

// The mixer runs at the images' own 22050 Hz, so one sample fills one frame. The long sound is all
// 228, above the midpoint of 128, and the short one all 28, below it: the sign of a frame tells
// which of them is playing.
TEST(OneShot, StartsAtOnceAndCutsItsOwnSoundStillPlaying) {
  Mixer mixer(22050);
  OneShotPlayer player(&mixer);
  ASSERT_TRUE(player.Load("long", RiffWave(std::vector<uint8_t>(1000, 228))));
  ASSERT_TRUE(player.Load("short", RiffWave(std::vector<uint8_t>(100, 28))));
  EXPECT_FALSE(player.Play("missing"));
  ASSERT_TRUE(player.Play("LONG"));  // names compare case-insensitively
  auto first = Channel(RenderFrames(&mixer, 500), 0);
  EXPECT_GT(first[0], 0);
  ASSERT_TRUE(player.Play("short"));
  // After 500 frames the long sound has 500 left, so without the cut it would be heard up to frame
  // 499 here. The short one ends at frame 99.
  auto second = Channel(RenderFrames(&mixer, 1000), 0);
  EXPECT_LT(second[0], 0);              // the new sound starts on the next frame
  EXPECT_EQ(LastAbove(second, 0), 99);  // and the long one no longer plays
  ASSERT_TRUE(player.Play("short"));    // again from its beginning
  EXPECT_EQ(LastAbove(Channel(RenderFrames(&mixer, 1000), 0), 0), 99);
}

TEST(OneShot, TheOpenOutputHasTheClicksAndTheCat) {
  ASSERT_TRUE(SoundInitOffline(48000));
  for (const char* name : {"METRO01", "METRO02", "CAT"}) EXPECT_TRUE(PlayOneShot(name)) << name;
  EXPECT_FALSE(PlayOneShot("Bass01"));
  SoundShutdown();
  EXPECT_FALSE(PlayOneShot("METRO01"));
}

// Outputs that pull in real time: only "eventually" is checked, never how fast.
void CountStep(void* counter) { static_cast<std::atomic<int>*>(counter)->fetch_add(1); }

// Polls every 5 ms and returns as soon as the count is reached. The 20 seconds are just a limit
// for a stuck clock, after which it gives false.
bool WaitForSteps(const std::atomic<int>& steps, int wanted) {
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (steps.load() < wanted) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(RealTimeOutputs, NullOutputDrivesTheStepClock) {
  Mixer mixer;
  auto output = MakeNullOutput();
  std::atomic<int> steps{0};
  mixer.StartStepClock(2, CountStep, &steps);
  ASSERT_TRUE(output->Start(&mixer));
  EXPECT_TRUE(WaitForSteps(steps, 5));
  mixer.StopStepClock();
  // Read after the stop has returned, while the output is still pulling, so a step that slipped
  // through would raise the count during the sleep.
  int after_stop = steps.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(steps.load(), after_stop);  // no step after StopStepClock returned
  output->Stop();
}

struct SlowStep {
  std::atomic<bool> inside{false};
  std::atomic<int> count{0};
};

// Raises the count before clearing the flag, so whoever sees the flag cleared after a step also
// sees that step counted. The 30 ms give the test time to call the stop in the middle of a step.
void RunSlowStep(void* context) {
  auto* s = static_cast<SlowStep*>(context);
  s->inside.store(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  s->count.fetch_add(1);
  s->inside.store(false);
}

TEST(RealTimeOutputs, StopStepClockWaitsForARunningStep) {
  Mixer mixer;
  auto output = MakeNullOutput();
  SlowStep step;
  mixer.StartStepClock(1, RunSlowStep, &step);
  ASSERT_TRUE(output->Start(&mixer));
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The stop has to arrive while a step is inside, or the test would prove nothing about waiting.
  while (!step.inside.load() && std::chrono::steady_clock::now() < give_up)
    std::this_thread::yield();
  ASSERT_TRUE(step.inside.load());
  mixer.StopStepClock();
  EXPECT_FALSE(step.inside.load());
  int count = step.count.load();
  // Longer than the 30 ms of one step, so a step begun right after the stop would have finished
  // and been counted by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(step.count.load(), count);
  output->Stop();
}

// A little score played by the step clock: which operation happens depends
// only on the step count, so it lands on the same frames in any output.
struct Score {
  Mixer* mixer;
  SoundBuffer tone, hit;
  int step = 0;
};

// The counter goes up before a case runs, so case 1 sees the next value: its first run, at step 1,
// sets 30000 + 200 = 30200, and the one at step 5 sets 30600. No clock or random source enters,
// which keeps two runs alike.
void PlayScore(void* context) {
  auto* s = static_cast<Score*>(context);
  switch (s->step++ % 4) {
    case 0: s->mixer->Play(s->tone, true); break;
    case 1: s->mixer->SetFrequency(s->tone, 30000 + 100 * s->step); break;
    case 2:
      // Rewinds first, so that each hit begins at its first sample wherever the last one had got
      // to.
      s->mixer->SetPosition(s->hit, 0);
      s->mixer->Play(s->hit, false);
      break;
    case 3: s->mixer->Play(s->tone, false); break;
  }
}

Score MakeScore(Mixer* mixer) {
  Score score{mixer, mixer->CreateBuffer(64, MonoU8Format(22050)),
              mixer->CreateBuffer(3000, MonoU8Format(22050))};
  std::vector<uint8_t> tone(64), hit(3000);
  // A rising ramp from 0 to 252 that falls back at each loop; the hit is a scrambled but fixed
  // sequence (0, 138, 25, ...), so both mixers get the same samples.
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<uint8_t>(i * 4);
  for (size_t i = 0; i < hit.size(); ++i) hit[i] = static_cast<uint8_t>((i * 7919) % 251);
  mixer->WriteBuffer(score.tone, 0, tone);
  mixer->WriteBuffer(score.hit, 0, hit);
  mixer->SetPan(score.tone, -900);
  mixer->StartStepClock(7, PlayScore, &score);
  return score;
}

struct Capture {
  std::vector<int16_t> frames = std::vector<int16_t>(2 * 12000);
  std::atomic<size_t> filled{0};
};

// Takes just what still fits: with 11900 frames held, a block of 480 adds 100, and later blocks
// add none. The count is stored after the copy, so a reader that sees 12000 finds all the samples
// in place.
void CaptureFrames(void* context, const int16_t* interleaved, size_t frames) {
  auto* c = static_cast<Capture*>(context);
  size_t at = c->filled.load();
  size_t n = std::min(frames, c->frames.size() / 2 - at);
  std::copy_n(interleaved, 2 * n, c->frames.begin() + 2 * at);
  c->filled.store(at + n);
}

// Both mixers get the same rate and score before anything pulls them, so their step counts start
// from the same frame. 12000 frames are 250 ms at 48000 Hz.
TEST(RealTimeOutputs, RealTimeOutputIsBitIdenticalToAnOfflineRender) {
  Mixer offline(48000);
  Score offline_score = MakeScore(&offline);
  auto expected = RenderFrames(&offline, 12000);

  Mixer live(48000);
  Score live_score = MakeScore(&live);
  Capture capture;
  auto output = MakeNullOutput(CaptureFrames, &capture);
  ASSERT_TRUE(output->Start(&live));
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (capture.filled.load() < 12000 && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Stopped before the comparison, so the live score's step counter is no longer changing when it
  // is read.
  output->Stop();
  ASSERT_EQ(capture.filled.load(), 12000u);
  // More than 30 steps means that each of the four operations ran at least seven times within the
  // compared frames.
  EXPECT_GT(offline_score.step, 30);
  // The live output may run on after the capture is full, so its score can be ahead but not
  // behind.
  EXPECT_GE(live_score.step, offline_score.step);
  EXPECT_TRUE(capture.frames == expected);
}

TEST(RealTimeOutputs, SoundInitOpensADeviceOrRunsSilently) {
  // With SDL's dummy driver, as on CI, this is the device; without any, the null output.
  SoundInit();
  SoundOutputKind kind = CurrentSoundOutput();
  EXPECT_TRUE(kind == SoundOutputKind::DEVICE || kind == SoundOutputKind::NULL_OUTPUT);
  ASSERT_NE(SoundMixer(), nullptr);
  ASSERT_TRUE(LoadWaveTable());
  ASSERT_TRUE(SetWaveform(0, 0, 0));
  std::atomic<int> steps{0};
  SoundMixer()->StartStepClock(5, CountStep, &steps);
  PlayMelody(36, VOICE_PLAY, 0, 1000, 0);
  EXPECT_TRUE(WaitForSteps(steps, 3));
  SoundMixer()->StopStepClock();
  SoundShutdown();
  EXPECT_EQ(SoundMixer(), nullptr);
  EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::NONE);
}

// A card that is slow to open and then pulls its mixer on a thread of its own,
// counting the frames it took.
class SlowCard : public AudioOutput {
 public:
  // Shared by all instances, because the factory makes the card and the test holds no pointer to
  // it.
  static inline std::atomic<bool> refuse{false};
  static inline std::atomic<uint64_t> pulled{0};
  static inline std::atomic<int> opened{0};
  // A thread still joinable when destroyed would end the program, so the card joins it first.
  ~SlowCard() override { Stop(); }
  bool Start(Mixer* mixer) override { return Open(mixer) && Resume(); }
  // Counts refused attempts too. The 60 ms leave a window in which the card is still opening; no
  // frame is pulled until Resume.
  bool Open(Mixer* mixer) override {
    opened.fetch_add(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    mixer_ = mixer;
    return !refuse.load();
  }
  bool Resume() override {
    // Set before the thread starts, or its loop could see false and end at once.
    running_.store(true);
    thread_ = std::thread([this] {
      int16_t frames[2 * 256];
      while (running_.load()) {
        mixer_->Render(frames, 256);
        pulled.fetch_add(256);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
    return true;
  }
  // Also works for a card that was never resumed or is already stopped, since it joins just a
  // thread that is joinable.
  void Stop() override {
    running_.store(false);
    if (thread_.joinable()) thread_.join();
  }
  const char* Name() const override { return "slow card"; }
  std::string FailureReason() const override { return "refused"; }

 private:
  Mixer* mixer_ = nullptr;
  std::atomic<bool> running_{false};
  std::thread thread_;
};

std::unique_ptr<AudioOutput> MakeSlowCard(const AudioSettings&) {
  return std::make_unique<SlowCard>();
}

// Gives up after 5 seconds and then returns PENDING, which fails the caller's check for OPENED or
// FAILED.
SoundDeviceState PollUntilSettled() {
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  SoundDeviceState state = PollSoundDevice();
  while (state == SoundDeviceState::PENDING && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    state = PollSoundDevice();
  }
  return state;
}

TEST(RealTimeOutputs, ACardOpenedInTheBackgroundTakesOverWithoutStoppingTheClock) {
  // Kept so that the end of the test can put it back; the registration outlives a single test.
  AudioDeviceFactory previous = RegisteredAudioDevice();
  RegisterAudioDevice(MakeSlowCard);
  for (bool refuse : {false, true}) {
    SlowCard::refuse.store(refuse);
    SlowCard::pulled.store(0);
    SlowCard::opened.store(0);
    SoundInitSilently();
    // At once: the null output pulls, so voices and the step clock run; the
    // card waits to be asked for.
    EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::NULL_OUTPUT);
    EXPECT_EQ(PollSoundDevice(), SoundDeviceState::PENDING);
    EXPECT_EQ(SlowCard::opened.load(), 0);
    OpenSoundDeviceInBackground();
    ASSERT_NE(SoundMixer(), nullptr);
    std::atomic<int> steps{0};
    SoundMixer()->StartStepClock(5, CountStep, &steps);
    EXPECT_TRUE(WaitForSteps(steps, 2));
    SoundDeviceState settled = PollUntilSettled();
    int steps_at_handover = steps.load();
    // Three more steps after the state settled show that the clock goes on, pulled by the card if
    // it opened and by the null output if it refused.
    EXPECT_TRUE(WaitForSteps(steps, steps_at_handover + 3)) << refuse;
    SoundMixer()->StopStepClock();
    if (refuse) {
      EXPECT_EQ(settled, SoundDeviceState::FAILED);
      EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::NULL_OUTPUT);
      EXPECT_EQ(SlowCard::pulled.load(), 0u);
    } else {
      EXPECT_EQ(settled, SoundDeviceState::OPENED);
      EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::DEVICE);
      EXPECT_GT(SlowCard::pulled.load(), 0u);
    }
    SoundShutdown();
  }
  // Ended while the card is still opening: the shutdown waits for it.
  SlowCard::refuse.store(false);
  SoundInitSilently();
  OpenSoundDeviceInBackground();
  // Called while the card may still be in its 60 ms of opening. Afterwards the poll must report
  // FAILED, not stay PENDING for a card that will no longer take over.
  SoundShutdown();
  EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::NONE);
  EXPECT_EQ(PollSoundDevice(), SoundDeviceState::FAILED);
  RegisterAudioDevice(previous);
}

}  // namespace
