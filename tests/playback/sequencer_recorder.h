// Drives the sequencer step by step with a recorder in place of the voices
// and a hand-moved millisecond clock, so every test is exact and timing-free.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/preferences.h"
#include "sound/sequencer.h"
#include "sound/transport.h"
#include "sound/voices.h"
#include "support/song_fixture.h"

// Turns the sequencer's output calls into lines of text and gives the tests a fixture that runs
// one step per SequencerTick call. SetUp installs the recorder and the fake clock; a test then
// places records, seeks, ticks and compares Recorded() with the lines it expects. Each line starts
// with the step being played, as in "15 play 0 key 40 freq 1000", since play_position moves on
// only after the step's output calls.
struct SequencerRecorder : SequencerOutput {
  std::vector<std::string> calls;
  bool record_releases = true;
  bool sounding[MELODY_TRACK_COUNT] = {};

  void Add(const std::string& what) {
    calls.push_back(std::to_string(TheTransport().play_position.load()) + " " + what);
  }
  void PlayMelody(int key, int mode, int track, int freq, int pipi) override {
    if (mode == VOICE_PLAY) {
      sounding[track] = true;
      Add("play " + std::to_string(track) + " key " + std::to_string(key) + " freq " +
          std::to_string(freq) + (pipi ? " pipi" : ""));
    } else if (record_releases && sounding[track]) {  // a release of a silent track does nothing
      Add("release " + std::to_string(track));
    }
    // Cleared even while record_releases is off, so switching it on later cannot report a release
    // for a voice that has already stopped.
    if (mode != VOICE_PLAY) sounding[track] = false;
  }
  void SetMelodyPan(int pan, int track) override {
    Add("pan " + std::to_string(track) + " " + std::to_string(pan));
  }
  void SetMelodyVolume(int volume, int track) override {
    Add("volume " + std::to_string(track) + " " + std::to_string(volume));
  }
  void PlayDrum(int key, int d) override {
    Add("drum " + std::to_string(d) + " key " + std::to_string(key));
  }
  void SetDrumPan(int pan, int d) override {
    Add("drum pan " + std::to_string(d) + " " + std::to_string(pan));
  }
  void SetDrumVolume(int volume, int d) override {
    Add("drum volume " + std::to_string(d) + " " + std::to_string(volume));
  }
  void PlayClick(MetronomeClick click) override {
    Add(click == METRONOME_MEASURE ? "METRO01" : "METRO02");
  }
};

inline uint32_t fake_milliseconds = 0;
inline uint32_t FakeClock() { return fake_milliseconds; }

class SequencerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPreferencesToDefaults();
    song_.Reset();
    for (auto& m : song_.mute) m = 0;
    TheTransport().Reset();
    // A fresh recorder has record_releases on again, so a test that calls SetUp itself must switch
    // it off after that call.
    recorder_ = SequencerRecorder();
    SetSequencerOutput(&recorder_);
    // Has to follow Reset, which puts SteadyMilliseconds back as the clock.
    TheTransport().sequencer_clock = FakeClock;
    fake_milliseconds = 1000;
  }
  void TearDown() override {
    // Detaches the recorder before the fixture, and recorder_ with it, is destroyed.
    SetSequencerOutput(nullptr);
    TheTransport().sequencer_clock = SteadyMilliseconds;
  }
  void Place(int track, int32_t x, int length, int key, int volume = NO_CHANGE,
             int pan = NO_CHANGE) {
    // A failed ASSERT returns from Place only; the calling test runs on, already marked as failed.
    ASSERT_NE(
        PlaceRecord(song_, track,
                    TestRecord{x, uint8_t(length), uint8_t(key), uint8_t(volume), uint8_t(pan)}),
        nullptr);
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) SequencerTick();
  }
  const std::vector<std::string>& Recorded() const { return recorder_.calls; }

  Song& song_ = TheSong();
  SequencerRecorder recorder_;
};
