#include "sound/song_voices.h"

#include "sound/voices.h"

void RebuildSongVoices(const SongInfo& info) {
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    SetWaveform(t, info.tracks[t].wave, info.tracks[t].pipi);
  }
  for (int t = MELODY_TRACK_COUNT; t < TRACK_COUNT; ++t) {
    const uint8_t drum = info.tracks[t].wave;
    LoadDrum(drum < DRUM_COUNT ? DRUM_NAMES[drum] : "", t - MELODY_TRACK_COUNT);
  }
}

void SoundSongHost::VoicesChanged(const Song& song) { RebuildSongVoices(song.info); }
