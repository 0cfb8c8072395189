// Note starts and releases, pan and volume, previews. Every operation holds
// the voice lock for its whole length and does nothing when no output is open.
#include "sound/voices.h"

#include <algorithm>
#include <cstdint>

#include "sound/voice_state.h"

VoiceState::VoiceState() {
  for (int t = 0; t < MELODY_TRACKS; ++t) {
    sounding_key[t] = NO_KEY;
    alternate[t] = 0;
  }
}

std::mutex& VoiceLock() {
  static std::mutex lock;
  return lock;
}

VoiceState& Voices() {
  static VoiceState state;
  return state;
}

void ReleaseAllVoices(VoiceState& v) {
  if (v.mixer) {
    for (auto& track : v.melody) {
      for (auto& octave : track) {
        for (SoundBuffer buffer : octave) v.mixer->ReleaseBuffer(buffer);
      }
    }
    for (SoundBuffer buffer : v.drum) v.mixer->ReleaseBuffer(buffer);
    for (int i = 0; i < v.retired_count; ++i) v.mixer->ReleaseBuffer(v.retired[i]);
  }
  Mixer* mixer = v.mixer;
  v = VoiceState();
  v.mixer = mixer;
}

namespace {

bool IsMelodyTrack(int track) { return track >= 0 && track < MELODY_TRACKS; }
bool IsDrumVoice(int voice) { return voice >= 0 && voice < DRUM_VOICES; }
bool IsKey(int key) { return key >= 0 && key < KEYS; }

// The voice layer when an output is open, else null.
VoiceState* OpenVoices() {
  VoiceState& v = Voices();
  return v.mixer ? &v : nullptr;
}

void Retune(VoiceState& v, int note, int track, int freq) {
  for (int k = 0; k < OCTAVES; ++k) {
    uint32_t rate = MelodyRate(k, note, freq);
    for (SoundBuffer buffer : v.melody[track][k]) v.mixer->SetFrequency(buffer, rate);
  }
}

// Restarts the drum from its beginning at the key's rate; a preview also sets
// the preview volume before it starts.
void TriggerDrum(VoiceState& v, int key, int drum_voice, bool preview) {
  SoundBuffer buffer = v.drum[drum_voice];
  v.mixer->Stop(buffer);
  v.mixer->SetPosition(buffer, 0);
  v.mixer->SetFrequency(buffer, DrumRate(key));
  if (preview) v.mixer->SetVolume(buffer, PREVIEW_VOLUME);
  v.mixer->Play(buffer, false);
}

// Starts `key` on the track: on the other alternate when a key sounds (tuned
// only when it is another key), else on the current one, tuned.
void StartNote(VoiceState& v, int key, int track, int freq, bool looping) {
  uint8_t& sounding = v.sounding_key[track];
  uint8_t& a = v.alternate[track];
  if (sounding != NO_KEY) {
    a = 1 - a;
    if (sounding != key) Retune(v, key % 12, track, freq);
  } else {
    Retune(v, key % 12, track, freq);
  }
  v.mixer->Play(v.melody[track][key / 12][a], looping);
  sounding = static_cast<uint8_t>(key);
}

}  // namespace

void SetMelodyFrequency(int note, int track, int freq) {
  if (note < 0 || note >= 12 || !IsMelodyTrack(track)) return;
  std::lock_guard<std::mutex> hold(VoiceLock());
  if (VoiceState* v = OpenVoices()) Retune(*v, note, track, freq);
}

void PlayMelody(int key, int mode, int track, int freq, int pipi) {
  if (!IsKey(key) || !IsMelodyTrack(track)) return;
  std::lock_guard<std::mutex> hold(VoiceLock());
  VoiceState* v = OpenVoices();
  if (!v || v->melody[track][key / 12][v->alternate[track]] == NO_SOUND_BUFFER) return;
  uint8_t& sounding = v->sounding_key[track];
  // A held tone's single-cycle loop is switched to play once, so it ends
  // cleanly at the end of its cycle while the next note starts on the other
  // alternate; a pipi burst always plays out.
  if (!pipi && sounding != NO_KEY) {
    v->mixer->Play(v->melody[track][sounding / 12][v->alternate[track]], false);
  }
  if (mode == VOICE_PLAY) {
    StartNote(*v, key, track, freq, !pipi);
  } else {
    sounding = NO_KEY;
  }
}

void PlayDrum(int key, int drum_voice) {
  if (!IsKey(key) || !IsDrumVoice(drum_voice)) return;
  std::lock_guard<std::mutex> hold(VoiceLock());
  if (VoiceState* v = OpenVoices()) TriggerDrum(*v, key, drum_voice, false);
}

namespace {

// The buffer that sounds the track's key, or none.
SoundBuffer SoundingBuffer(const VoiceState& v, int track) {
  uint8_t key = v.sounding_key[track];
  if (key == NO_KEY) return NO_SOUND_BUFFER;
  return v.melody[track][key / 12][v.alternate[track]];
}

bool IsPan(int pan) { return pan >= 0 && pan <= 12; }

}  // namespace

void SetMelodyPan(int pan, int track) {
  if (!IsPan(pan) || !IsMelodyTrack(track)) return;
  std::lock_guard<std::mutex> hold(VoiceLock());
  if (VoiceState* v = OpenVoices()) v->mixer->SetPan(SoundingBuffer(*v, track), DevicePan(pan));
}

void SetMelodyVolume(int volume, int track) {
  if (!IsMelodyTrack(track)) return;
  std::lock_guard<std::mutex> hold(VoiceLock());
  if (VoiceState* v = OpenVoices()) {
    v->mixer->SetVolume(SoundingBuffer(*v, track), DeviceVolume(volume));
  }
}

void SetDrumPan(int pan, int drum_voice) {
  if (!IsPan(pan) || !IsDrumVoice(drum_voice)) return;
  std::lock_guard<std::mutex> hold(VoiceLock());
  if (VoiceState* v = OpenVoices()) v->mixer->SetPan(v->drum[drum_voice], DevicePan(pan));
}

void SetDrumVolume(int volume, int drum_voice) {
  if (!IsDrumVoice(drum_voice)) return;
  std::lock_guard<std::mutex> hold(VoiceLock());
  if (VoiceState* v = OpenVoices()) v->mixer->SetVolume(v->drum[drum_voice], DeviceVolume(volume));
}

namespace {

bool IsTrack(int track) { return track >= 0 && track < MELODY_TRACKS + DRUM_VOICES; }

// Tunes the track and starts its buffer of the key's octave and alternate a
// looping at the preview volume; returns that buffer.
SoundBuffer StartMelodyPreview(VoiceState& v, int key, int track, int freq, int a) {
  Retune(v, key % 12, track, freq);
  SoundBuffer buffer = v.melody[track][key / 12][a];
  v.mixer->SetVolume(buffer, PREVIEW_VOLUME);
  v.mixer->Play(buffer, true);
  return buffer;
}

}  // namespace

// The mixer ends the preview once its frames have sounded, at the end of the
// cycle it is in, so the caller (a click on the user-interface thread)
// returns at once and the tone stops without a click.
void PreviewNote(int key, int track, int freq, int time_ms) {
  if (!IsKey(key) || !IsTrack(track)) return;
  std::lock_guard<std::mutex> hold(VoiceLock());
  VoiceState* v = OpenVoices();
  if (!v) return;
  if (track >= MELODY_TRACKS) {
    TriggerDrum(*v, key, track - MELODY_TRACKS, true);
    return;
  }
  SoundBuffer buffer = StartMelodyPreview(*v, key, track, freq, 0);
  const uint64_t frames = uint64_t(std::max(time_ms, 0)) * v->mixer->OutputRate() / 1000;
  v->mixer->FinishPassAfter(buffer, uint32_t(std::min<uint64_t>(frames, UINT32_MAX)));
}

void StartPreview(int key, int track, int freq, int alternate) {
  if (!IsKey(key) || !IsTrack(track)) return;
  if (track < MELODY_TRACKS && (alternate < 0 || alternate >= ALTERNATES)) return;
  std::lock_guard<std::mutex> hold(VoiceLock());
  VoiceState* v = OpenVoices();
  if (!v) return;
  if (track >= MELODY_TRACKS) {
    TriggerDrum(*v, key, track - MELODY_TRACKS, true);
  } else {
    StartMelodyPreview(*v, key, track, freq, alternate);
  }
}

void StopPreview(int key, int track, int alternate) {
  if (!IsKey(key) || !IsTrack(track)) return;
  if (track < MELODY_TRACKS && (alternate < 0 || alternate >= ALTERNATES)) return;
  std::lock_guard<std::mutex> hold(VoiceLock());
  VoiceState* v = OpenVoices();
  if (!v) return;
  if (track >= MELODY_TRACKS) {
    SoundBuffer buffer = v->drum[track - MELODY_TRACKS];
    v->mixer->Stop(buffer);
    v->mixer->SetPosition(buffer, 0);
  } else {
    v->mixer->Stop(v->melody[track][key / 12][alternate]);
  }
}

void StopAllSounds() {
  std::lock_guard<std::mutex> hold(VoiceLock());
  VoiceState* v = OpenVoices();
  if (!v) return;
  for (auto& track : v->melody) {
    for (auto& octave : track) {
      for (SoundBuffer buffer : octave) v->mixer->Stop(buffer);
    }
  }
  for (SoundBuffer buffer : v->drum) v->mixer->Stop(buffer);
  for (uint8_t& key : v->sounding_key) key = NO_KEY;
}

void ResetVoicesForPlayback() {
  std::lock_guard<std::mutex> hold(VoiceLock());
  VoiceState* v = OpenVoices();
  if (!v) return;
  auto reset = [v](SoundBuffer buffer) {
    v->mixer->Stop(buffer);
    v->mixer->SetPosition(buffer, 0);
    v->mixer->SetVolume(buffer, 0);
    v->mixer->SetPan(buffer, 0);
  };
  for (auto& track : v->melody) {
    for (auto& octave : track) {
      for (SoundBuffer buffer : octave) reset(buffer);
    }
  }
  for (SoundBuffer buffer : v->drum) reset(buffer);
  for (int t = 0; t < MELODY_TRACKS; ++t) {
    v->sounding_key[t] = NO_KEY;
    v->alternate[t] = 0;
  }
}
