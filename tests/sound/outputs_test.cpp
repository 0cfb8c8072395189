#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "audio_measure.h"
#include "sound/audio_output.h"
#include "sound/offline_render.h"
#include "sound/one_shot.h"
#include "sound/sound_device.h"
#include "sound/voices.h"

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes(std::filesystem::file_size(path));
  FILE* f = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
  return bytes;
}

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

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
  int16_t left = static_cast<int16_t>(Le16(&bytes[48])), right = static_cast<int16_t>(Le16(&bytes[50]));
  EXPECT_EQ(left, std::lrint(64.0 / 128 * Mixer::VOICE_LEVEL * 32767));
  EXPECT_EQ(left, right);
}

TEST(OfflineRender, ReportsAFileThatCannotBeWritten) {
  Mixer mixer;
  EXPECT_FALSE(RenderToWavFile(&mixer, 10, "/nonexistent-folder/out.wav"));
}

std::vector<uint8_t> RiffWave(const std::vector<uint8_t>& samples) {
  std::vector<uint8_t> image = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                                0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, 8, 0,
                                'd', 'a', 't', 'a'};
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
  not_wave[8] = 'X';
  EXPECT_FALSE(ParseRiffWave(not_wave, &format, &samples));
}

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
  int after_stop = steps.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(steps.load(), after_stop);  // no step after StopStepClock returned
  output->Stop();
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

}  // namespace
