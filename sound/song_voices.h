// Building every voice from a song header: each melody track's waveform and
// each drum track's sound. The song announces when that is due (a new song,
// a load, undo and redo); SoundSongHost answers it.
#pragma once

#include "model/song.h"
#include "model/song_host.h"

// A drum number past the bank (a damaged file, or a melody waveform swapped
// onto a drum track) names no sound: that drum voice is emptied and stays
// silent, whatever it played before.
void RebuildSongVoices(const SongInfo& info);
// One track's voice from its settings in the header, the same way.
void RebuildTrackVoice(const SongInfo& info, int track);

// The song's host in a program without windows: the voices follow the song.
// The desktop program's host derives from it.
class SoundSongHost : public SongHost {
 public:
  void VoicesChanged(const Song& song) override;
};
