// Volume events inside the notes of a range: kinds below 20 fill each note's
// free steps with events carrying its volume (kind 8 only its last three),
// kinds 1 to 19 then lay curve kind + 64 over that note alone; kind 20 clears
// such events again. False when the range holds no record or the pool runs out.
#pragma once

#include "model/song.h"

bool AddVolumeEvents(Song& song, const EditRange& range, int kind);
