// Offline renders of small songs built in the test, on a fresh offline mixer.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "files/audio_export.h"
#include "model/song.h"
#include "sound/sound_device.h"
#include "sound/voices.h"
#include "support/song_fixture.h"

struct MemorySink : RenderSink {
  std::vector<int16_t> samples;
  bool Write(const int16_t* interleaved, size_t frames) override {
    samples.insert(samples.end(), interleaved, interleaved + 2 * frames);
    return true;
  }
};

// Every voice of the song built again on the open mixer.
inline void RebuildVoices(const Song& song) {
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t)
    SetWaveform(t, song.info.tracks[t].wave, song.info.tracks[t].pipi);
  for (int t = MELODY_TRACK_COUNT; t < TRACK_COUNT; ++t)
    LoadDrum(DRUM_NAMES[song.info.tracks[t].wave], t - 8);
}

inline uint64_t FrameOf(uint64_t step, uint32_t rate, uint32_t wait) {
  return step * rate * wait / 1000;
}

inline size_t FirstAudibleFrame(const std::vector<int16_t>& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != 0) return i / 2;
  }
  return s.size() / 2;
}

class AudioRenderTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(48000); }
  void TearDown() override { SoundShutdown(); }

  // A fresh offline mixer and a fresh song at `rate`.
  void Open(uint32_t rate) {
    SoundInitOffline(rate);
    LoadWaveTable();
    song_.Reset();
    for (auto& m : song_.mute) m = 0;
  }
  // A fresh mixer for the same song, so two renders start from the same state.
  void Reopen(uint32_t rate = 48000) {
    SoundInitOffline(rate);
    LoadWaveTable();
    RebuildVoices(song_);
  }
  void Place(int track, int32_t x, int length, int key, int volume = NO_CHANGE,
             int pan = NO_CHANGE) {
    ASSERT_NE(
        PlaceRecord(song_, track,
                    TestRecord{x, uint8_t(length), uint8_t(key), uint8_t(volume), uint8_t(pan)}),
        nullptr);
  }
  std::vector<int16_t> Render(const AudioRenderOptions& options = {},
                              RenderResult* result = nullptr) {
    MemorySink sink;
    RenderResult r;
    EXPECT_TRUE(RenderSongAudio(options, sink, &r));
    EXPECT_EQ(r.frames * 2, sink.samples.size());
    if (result) *result = r;
    return sink.samples;
  }

  Song& song_ = TheSong();
};
