// A player of whole sounds on the voices' mixer, for the metronome clicks and
// the About sound: a sound starts at once, without waiting, and cuts the
// player's own sound if one is still playing (never the voices').
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "sound/mixer.h"

// Finds the "fmt " and "data" chunks of a RIFF WAVE image. False when the
// image is not RIFF WAVE or a chunk is missing or runs past the end.
bool ParseRiffWave(std::span<const uint8_t> image, PcmFormat* format,
                   std::span<const uint8_t>* samples);

class OneShotPlayer {
 public:
  explicit OneShotPlayer(Mixer* mixer) : mixer_(mixer) {}
  ~OneShotPlayer();
  OneShotPlayer(const OneShotPlayer&) = delete;
  OneShotPlayer& operator=(const OneShotPlayer&) = delete;

  // Prepares a sound from a RIFF WAVE image, under `name` (compared
  // case-insensitively). Allocates: call it ahead, never from a step.
  bool Load(const char* name, std::span<const uint8_t> riff_wave);
  // Starts a loaded sound from its beginning; allocates nothing, any thread.
  // False for a name never loaded.
  bool Play(const char* name);
  void Stop();

 private:
  struct Sound {
    std::string name;
    SoundBuffer buffer;
  };

  Mixer* mixer_;
  std::mutex lock_;
  std::vector<Sound> sounds_;
  SoundBuffer playing_ = NO_SOUND_BUFFER;
};

// The open output's player, with "METRO01", "METRO02" and "CAT" loaded by
// SoundInit. Both do nothing (PlayOneShot returns false) with no output open.
bool PlayOneShot(const char* name);
void StopOneShot();
