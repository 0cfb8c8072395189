#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "model/song.h"
#include "sound/offline_render.h"
#include "sound/sound_device.h"
#include "sound/voices.h"
#include "support/song_fixture.h"

namespace {

// What melody track 0 and drum track 8 sound like right now: a note on each,
// rendered offline, then silence again.
std::vector<int16_t> Sound(const Song& song) {
  PlayMelody(36, VOICE_PLAY, 0, song.info.tracks[0].freq, song.info.tracks[0].pipi);
  PlayDrum(36, 0);
  std::vector<int16_t> frames = RenderFrames(SoundMixer(), 2048);
  StopAllSounds();
  RenderFrames(SoundMixer(), 4096);
  return frames;
}

// Whether drum voice 0 makes any sound when struck.
bool DrumSounds() {
  PlayDrum(36, 0);
  const std::vector<int16_t> frames = RenderFrames(SoundMixer(), 2048);
  StopAllSounds();
  RenderFrames(SoundMixer(), 4096);
  for (int16_t sample : frames) {
    if (sample != 0) return true;
  }
  return false;
}

class UndoVoicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SoundInitOffline());
    ASSERT_TRUE(LoadWaveTable());
  }
  void TearDown() override { SoundShutdown(); }
};

TEST_F(UndoVoicesTest, UndoAndRedoRebuildTheVoicesOfTheRestoredSong) {
  auto song = MakeResetSong();
  song->ClearHistory();
  const std::vector<int16_t> before = Sound(*song);

  song->PushUndo();
  SongInfo changed;
  song->GetInfo(changed);
  changed.tracks[0].wave = 50;
  changed.tracks[8].wave = 30;
  song->SetInfo(changed, SET_WAVE);
  SetWaveform(0, 50, 0);
  LoadDrum(DRUM_NAMES[30], 0);
  const std::vector<int16_t> after = Sound(*song);
  ASSERT_NE(after, before);

  song->Undo();
  EXPECT_EQ(Sound(*song), before);
  song->Redo();
  EXPECT_EQ(Sound(*song), after);
}

// A drum number past the bank can only come from a file or a track swap; the
// restored song must sound as the same song sounds after loading: silent there,
// not with whatever drum the voice held before the undo.
TEST_F(UndoVoicesTest, ARestoredDrumNumberPastTheBankLeavesTheDrumSilent) {
  auto song = MakeResetSong();
  song->ClearHistory();
  song->info.tracks[8].wave = 42;
  song->PushUndo();
  song->info.tracks[8].wave = 30;
  LoadDrum(DRUM_NAMES[30], 0);
  ASSERT_TRUE(DrumSounds());

  song->Undo();
  EXPECT_EQ(song->info.tracks[8].wave, 42);
  EXPECT_FALSE(DrumSounds());
  song->Redo();
  EXPECT_TRUE(DrumSounds());
}

}  // namespace
