// The transport: whether the song plays, the sequencer's place in it, and
// what a step hands to the user interface. The user interface and the step
// (on the rendering thread) both reach it: what the interface reads while a
// step may run is atomic; the rest is the step's while it plays.
#pragma once

#include <atomic>
#include <cstdint>

#include "model/song.h"
#include "sound/playback_display.h"

// Milliseconds clock of the view-follow throttle; tests replace it.
using MillisecondClock = uint32_t (*)();
uint32_t SteadyMilliseconds();

struct Transport {
  // Stopped at step 0, nothing posted, the steady clock.
  void Reset();

  // Set while playback runs (the player bar's Play sets it, Stop clears it).
  // Editing refuses to touch the song while it is set, so the sequencer never
  // walks a list that is being changed.
  std::atomic<bool> playing{false};
  // The step the next SequencerTick plays. Written by the step and by seeks,
  // read by the user interface at any time.
  std::atomic<int32_t> play_position{0};
  // Per track: the next record of its list not yet played (null: none left).
  const Note* play_cursor[TRACK_COUNT] = {};
  // Per melody track: steps its note still sounds; 0 = release due.
  int32_t remaining_length[MELODY_TRACK_COUNT] = {};
  // The cursors of the loop start, found at the seek, so the wrap step only
  // copies them (the song does not change while it plays).
  const Note* loop_start_cursor[TRACK_COUNT] = {};
  int32_t loop_start_of_cursors = 0;

  MillisecondClock sequencer_clock = SteadyMilliseconds;
  // When the view last followed; ~0: never, so the next request goes at once.
  uint32_t last_follow_time = ~0u;
  PlaybackDisplay playback_display;
};
Transport& TheTransport();
