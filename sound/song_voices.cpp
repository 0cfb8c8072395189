/*
 * Turns each track's header settings into sound buffers: melody tracks go through SetWaveform, the
 * rest through LoadDrum with their index shifted to start at drum voice 0.
 */
#include "sound/song_voices.h"

#include "sound/voices.h"

void RebuildTrackVoice(const SongInfo& info, int track) {
  const TrackInfo& t = info.tracks[track];
  if (track < MELODY_TRACK_COUNT) {
    SetWaveform(track, t.wave, t.pipi);
  } else {
    LoadDrum(t.wave < DRUM_COUNT ? DRUM_NAMES[t.wave] : "", track - MELODY_TRACK_COUNT);
  }
}

void RebuildSongVoices(const SongInfo& info) {
  for (int t = 0; t < TRACK_COUNT; ++t) RebuildTrackVoice(info, t);
}

void SoundSongHost::VoicesChanged(const Song& song) { RebuildSongVoices(song.info); }
