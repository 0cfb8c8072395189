// The voice layer's shared state; touched only under VoiceLock().
#pragma once

#include <mutex>

#include "sound/mixer.h"
#include "sound/voice_tables.h"

struct VoiceState {
  Mixer* mixer = nullptr;  // null: no output open, every voice operation does nothing
  SoundBuffer melody[MELODY_TRACKS][OCTAVES][ALTERNATES] = {};
  SoundBuffer drum[DRUM_VOICES] = {};
  uint8_t sounding_key[MELODY_TRACKS];
  uint8_t alternate[MELODY_TRACKS];
  VoiceState();
};

std::mutex& VoiceLock();
VoiceState& Voices();

// Releases every voice buffer and clears the per-track state (lock held).
void ReleaseAllVoices(VoiceState& voices);
