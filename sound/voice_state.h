// The voice layer's shared state; touched only under VoiceLock().
#pragma once

#include <mutex>

#include "sound/mixer.h"
#include "sound/voice_tables.h"

// Buffers a rebuild took out of the voices while they still sounded: each
// plays to the end of its pass and is released by a later rebuild once it
// has stopped. More than this many at once are released at once.
constexpr int RETIRED_CAPACITY = 32;

struct VoiceState {
  Mixer* mixer = nullptr;  // null: no output open, every voice operation does nothing
  SoundBuffer melody[MELODY_TRACKS][OCTAVES][ALTERNATES] = {};
  SoundBuffer drum[DRUM_VOICES] = {};
  SoundBuffer retired[RETIRED_CAPACITY] = {};
  int retired_count = 0;
  uint8_t sounding_key[MELODY_TRACKS];
  uint8_t alternate[MELODY_TRACKS];
  VoiceState();
};

std::mutex& VoiceLock();
VoiceState& Voices();

// Releases every voice buffer and clears the per-track state (lock held).
void ReleaseAllVoices(VoiceState& voices);
