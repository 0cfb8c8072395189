// The program's song after Reset with its voices on an offline output, the
// dialogs' program-wide state at its start, and every message kept.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/message_box.h"
#include "dialogs/instruments.h"
#include "dialogs/song_properties.h"
#include "model/song.h"
#include "shell/program_context.h"
#include "sound/offline_render.h"
#include "sound/sound_device.h"
#include "sound/voice_tables.h"
#include "sound/voices.h"
#include "support/recording_host.h"

class KeepMessages : public MessageSink {
 public:
  int Show(const void*, std::string_view text, std::string_view, unsigned) override {
    texts.emplace_back(text);
    return MSG_RESULT_OK;
  }
  std::vector<std::string> texts;
};

// The catalogue texts of these ids, in order.
inline std::vector<std::string> Messages(std::initializer_list<int> ids) {
  std::vector<std::string> out;
  for (int id : ids) out.emplace_back(CatalogueText(id));
  return out;
}

class ConfigDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadStringCatalogue();
    ASSERT_TRUE(SoundInitOffline());
    ASSERT_TRUE(LoadWaveTable());
    previous_sink_ = SetMessageSink(&messages);
    TheSong().SetHost(&host);
    FreshProgramContext();
  }
  void TearDown() override {
    TheSong().SetHost(nullptr);
    SetMessageSink(previous_sink_);
    SoundShutdown();
  }

  static SongInfo Header() {
    SongInfo info;
    TheSong().GetInfo(info);
    return info;
  }
  static void SetHeader(const SongInfo& info) { TheSong().SetInfo(info, SET_ALL & ~SET_ALLOC); }

  // What the song's voices hold now: a note on each melody track with its
  // own frequency and pipi flag and a stroke on each drum, one track at a
  // time (the mixer's sum of several buffers depends on their order in it,
  // which a rebuild changes), rendered offline one after the other. What
  // earlier notes left on the buffers (a preview's volume, a melody buffer's
  // read position) is put back first, so only the voices decide the frames.
  static std::vector<int16_t> Sound() {
    Mixer& mixer = *SoundMixer();
    auto fresh = [&mixer](SoundBuffer buffer) {
      mixer.SetPosition(buffer, 0);
      mixer.SetVolume(buffer, 0);
      mixer.SetPan(buffer, 0);
    };
    std::vector<int16_t> frames;
    auto render = [&frames] {
      std::vector<int16_t> part = RenderFrames(SoundMixer(), 2048);
      frames.insert(frames.end(), part.begin(), part.end());
      StopAllSounds();
      RenderFrames(SoundMixer(), 4096);  // the stopped note's tail
    };
    const SongInfo& info = TheSong().info;
    for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
      for (int k = 0; k < OCTAVES; ++k)
        for (int a = 0; a < ALTERNATES; ++a) fresh(MelodyBuffer(t, k, a));
      PlayMelody(36 + t, VOICE_PLAY, t, info.tracks[t].freq, info.tracks[t].pipi);
      render();
    }
    for (int d = 0; d < DRUM_VOICES; ++d) {
      fresh(DrumBuffer(d));
      PlayDrum(36, d);
      render();
    }
    return frames;
  }

 protected:
  KeepMessages messages;
  RecordingHost host;

 private:
  MessageSink* previous_sink_ = nullptr;
};
