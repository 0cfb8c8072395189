// Loading a song builds its voices: the file's waveforms and drums sound, and a
// drum number past the bank leaves that drum silent.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "files/song_file.h"
#include "song_test_support.h"
#include "sound/offline_render.h"
#include "sound/sound_device.h"
#include "sound/voices.h"

namespace {

// Melody track 0 and drum voice 0 struck once each, rendered, then silenced.
std::vector<int16_t> Melody() {
  PlayMelody(36, VOICE_PLAY, 0, 1000, 0);
  std::vector<int16_t> frames = RenderFrames(SoundMixer(), 2048);
  StopAllSounds();
  RenderFrames(SoundMixer(), 4096);
  return frames;
}

std::vector<int16_t> Drum() {
  PlayDrum(36, 0);
  std::vector<int16_t> frames = RenderFrames(SoundMixer(), 2048);
  StopAllSounds();
  RenderFrames(SoundMixer(), 4096);
  return frames;
}

bool Silent(const std::vector<int16_t>& frames) {
  for (int16_t sample : frames) {
    if (sample != 0) return false;
  }
  return true;
}

class SongFileVoicesTest : public SongFileTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SoundInitOffline());
    ASSERT_TRUE(LoadWaveTable());
    SongFileTest::SetUp();
  }
  void TearDown() override {
    SongFileTest::TearDown();
    SoundShutdown();
  }

  bool LoadWithInstruments(uint8_t melody_wave, uint8_t drum) {
    SongImage image;
    image.tracks[0].wave = melody_wave;
    image.tracks[8].wave = drum;
    const std::string path = folder.File("instruments.kan");
    WriteFileBytes(path, image.Bytes());
    song.Reset();
    return Load(song, path.c_str()).ok();
  }
};

TEST_F(SongFileVoicesTest, TheFilesInstrumentsSound) {
  SetWaveform(0, 50, 0);
  LoadDrum(DRUM_NAMES[30], 0);
  const std::vector<int16_t> melody = Melody();
  const std::vector<int16_t> drum = Drum();
  song.Reset();  // other instruments again
  ASSERT_NE(Melody(), melody);
  ASSERT_NE(Drum(), drum);

  ASSERT_TRUE(LoadWithInstruments(50, 30));
  EXPECT_EQ(Melody(), melody);
  EXPECT_EQ(Drum(), drum);

  ASSERT_TRUE(LoadWithInstruments(50, 42));
  EXPECT_TRUE(Silent(Drum()));
}

}  // namespace
