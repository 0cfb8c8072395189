// The synthesizer's voices: eight monophonic melody tracks on pre-rendered
// octave buffers and eight drum tracks on sample buffers. Every operation takes
// the one voice lock; all do nothing when no sound device is open.
#pragma once

#include <cstdint>

constexpr int VOICE_PLAY = 1;
constexpr int VOICE_RELEASE = 0;

bool SoundInit();  // false when no device opened (the program runs silently)
void SoundShutdown();

// Banks (the waveform table and the drum voices).
bool LoadWaveTable();
bool SetWaveform(int track, int wave, int pipi);
bool LoadDrum(const char* name, int drum_voice);

// Playback, called by the sequencer.
void SetMelodyFrequency(int note, int track, int freq);
void PlayMelody(int key, int mode, int track, int freq, int pipi);
void PlayDrum(int key, int drum_voice);
void SetMelodyPan(int pan, int track);
void SetMelodyVolume(int volume, int track);
void SetDrumPan(int pan, int drum_voice);
void SetDrumVolume(int volume, int drum_voice);

// Previews and stopping, from the user-interface thread. PreviewNote returns
// at once; its melody preview stops after time_ms of mixed output.
void PreviewNote(int key, int track, int freq, int time_ms);
void StartPreview(int key, int track, int freq, int alternate);
void StopPreview(int key, int track, int alternate);
void StopAllSounds();
// Every voice as a freshly built one is: stopped at its start, full volume,
// centred, the first alternate, nothing sounding. Each playback starts with
// it, so it sounds as the first one after loading (and as a render) does.
void ResetVoicesForPlayback();

extern const char* const DRUM_NAMES[42];
