// Playback on the audio thread while the user works the track bar, the
// preferences and the previews on the interface thread, each side through the
// program's own calls. Meant above all for the ThreadSanitizer build, where any
// access of the two threads that nothing orders fails the test; every build
// checks that the step obeys the mute boxes as they were left.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "model/song.h"
#include "shell/command_routing.h"
#include "shell/mute_boxes.h"
#include "shell/player.h"
#include "shell/preference_setters.h"
#include "shell/track_select.h"
#include "shell_test_support.h"
#include "sound/mixer.h"
#include "sound/song_voices.h"
#include "sound/sound_device.h"
#include "sound/transport.h"
#include "sound/voices.h"
#include "support/song_fixture.h"

namespace {

constexpr int WAIT_MS = 10;  // 480 frames a step at 48000 Hz
constexpr int32_t LOOP_STEPS = 32;
constexpr uint64_t FRAMES_PER_LOOP = uint64_t(LOOP_STEPS) * 48000 * WAIT_MS / 1000;

// The sound card's side: renders chunks as a device callback would, until told
// to stop, and remembers whether anything was heard.
class AudioThread {
 public:
  explicit AudioThread(Mixer* mixer)
      : thread_([this, mixer] {
          int16_t chunk[2 * 256];
          while (!stop_.load()) {
            mixer->Render(chunk, 256);
            if (std::any_of(std::begin(chunk), std::end(chunk), [](int16_t s) { return s != 0; })) {
              heard_.store(true);
            }
          }
        }) {}
  ~AudioThread() { Join(); }
  void Join() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
  }
  bool Heard() const { return heard_.load(); }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> heard_{false};
  std::thread thread_;
};

class PlaybackThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SoundInitOffline(48000));
    ASSERT_TRUE(LoadWaveTable());
    Song& song = TheSong();
    song.Reset();
    song.ClearHistory();
    song.info.wait = WAIT_MS;
    song.info.loop_start = 0;
    song.info.loop_end = LOOP_STEPS;
    for (int t = 0; t < TRACK_COUNT; ++t) {
      for (int32_t x = t % 2; x < LOOP_STEPS; x += 2) {
        ASSERT_NE(PlaceRecord(song, t,
                              TestRecord{x, uint8_t(1 + x % 3), uint8_t(24 + (x + 5 * t) % 48),
                                         uint8_t(120 + x), uint8_t(x % 13)}),
                  nullptr);
      }
    }
    RebuildSongVoices(song.info);
    ClearMuteBoxes();
    SetPreference(Metronome, 0);
    SetPreference(SmoothScroll, 1);
  }
  void TearDown() override {
    StopCommand();
    TheTransport().playing = false;
    ClearMuteBoxes();
    CopyMuteBoxes(TheSong().mute);
    ResetPreferencesToDefaults();
    SoundShutdown();
  }

  // The frames of `loops` passes of the loop, rendered on this thread.
  static std::vector<int16_t> RenderLoops(int loops) {
    std::vector<int16_t> out(2 * FRAMES_PER_LOOP * loops);
    SoundMixer()->Render(out.data(), out.size() / 2);
    return out;
  }

  RecordingUi ui;
};

// What a user does while a song plays, one action after another.
void WorkTheBars(int i) {
  OnTrackBarCommand(mute_box_ids[(i * 7) % 16]);
  if (i % 5 == 0) OnTrackBarCommand(CMD_SOLO);
  if (i % 11 == 0) OnTrackBarCommand(CMD_TOGGLE_DRUM_MUTES);
  if (i % 13 == 0) OnTrackBarCommand(CMD_TOGGLE_ALL_MUTES);
  if (i % 3 == 0) SetPreference(Metronome, -1);
  if (i % 4 == 0) SetPreference(SmoothScroll, -1);
  SelectTrack(i % 16);
  PreviewNote(24 + i % 48, i % 16, 1000, 80);
  if (i % 6 == 0) {
    StartPreview(30 + i % 20, (i / 6) % 8, 1000, 1);
    StopPreview(30 + i % 20, (i / 6) % 8, 1);
  }
  ShowPlaybackProgress();
}

TEST_F(PlaybackThreads, TheTrackBarPreferencesAndPreviewsRunBesideTheStep) {
  PlayCommand();
  ASSERT_TRUE(TheTransport().playing);
  Mixer* mixer = SoundMixer();
  AudioThread audio(mixer);
  // Both sides go on until the song has looped a few times under the actions.
  int actions = 0;
  while (actions < 400 || mixer->FramesRendered() < 4 * FRAMES_PER_LOOP) WorkTheBars(actions++);

  // Every track muted, then unmuted, while the audio thread still runs.
  ClearMuteBoxes();
  OnTrackBarCommand(CMD_TOGGLE_ALL_MUTES);
  SetPreference(Metronome, 0);
  audio.Join();
  for (int t = 0; t < TRACK_COUNT; ++t) EXPECT_EQ(TheSong().mute[t], 1) << t;
  RenderLoops(2);  // what still rings, and the previews' own time, run out
  std::vector<int16_t> muted = RenderLoops(2);
  EXPECT_TRUE(std::all_of(muted.begin(), muted.end(), [](int16_t s) { return s == 0; }))
      << "a muted track sounded";

  OnTrackBarCommand(CMD_TOGGLE_ALL_MUTES);
  std::vector<int16_t> unmuted = RenderLoops(1);
  EXPECT_TRUE(std::any_of(unmuted.begin(), unmuted.end(), [](int16_t s) { return s != 0; }));
  EXPECT_TRUE(audio.Heard());
}

}  // namespace
