// The example songs, each written into a song from scratch.
#pragma once

#include "model/song.h"

namespace demo {

void ComposeChiptuneLoop(Song& song);
void ComposeDrumGroove(Song& song);
void ComposeSlowPiece(Song& song);

}  // namespace demo
