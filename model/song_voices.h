// Building every voice from a song header: each melody track's waveform and
// each drum track's sound. Loading a file, undo and redo all end with it.
#pragma once

#include "model/song.h"

// A drum number past the bank (a damaged file, or a melody waveform swapped
// onto a drum track) names no sound: that drum voice is emptied and stays
// silent, whatever it played before.
void RebuildSongVoices(const SongInfo& info);
