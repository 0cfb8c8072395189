// Set while playback runs (the player bar's Play sets it, Stop clears it).
// Editing refuses to touch the song while it is set, so the sequencer never
// walks a list that is being changed. Read on both the interface thread and
// the sequencer's thread, hence atomic.
#pragma once

#include <atomic>

extern std::atomic<bool> playing;
