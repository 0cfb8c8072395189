// The sequencer: one step per `wait` ms of output audio, driven by the
// mixer's step clock, playing the song from play_position on and jumping from
// the loop end back to the loop start. Its place in the song is kept in
// TheTransport() (sound/transport.h). The step runs on the rendering thread,
// never twice at once; it reads the song without a lock because the user
// interface refuses edits while playing.
#pragma once

#include <atomic>
#include <cstdint>

#include "model/song.h"
#include "sound/transport.h"

enum MetronomeClick { METRONOME_MEASURE, METRONOME_BEAT };

// Where a step's sounds go: the voices and the one-shot player. Tests put a
// recorder in their place to see exactly what a step asked for.
class SequencerOutput {
 public:
  virtual ~SequencerOutput() = default;
  virtual void PlayMelody(int key, int mode, int track, int freq, int pipi);
  virtual void SetMelodyPan(int pan, int track);
  virtual void SetMelodyVolume(int volume, int track);
  virtual void PlayDrum(int key, int drum_voice);
  virtual void SetDrumPan(int pan, int drum_voice);
  virtual void SetDrumVolume(int volume, int drum_voice);
  virtual void PlayClick(MetronomeClick click);  // "METRO01" or "METRO02"
};
// Null restores the voices. Set it only while no step runs.
void SetSequencerOutput(SequencerOutput* output);

constexpr uint32_t FOLLOW_THROTTLE_MS = 8;
constexpr int METRONOME_MIN_WAIT = 8;

// Every play cursor to its track's first record at or after x; play_position = x.
void SeekPlayPosition(int32_t x);
// One step of the song (TheSong()).
void SequencerTick();
// Forgets the last follow time (a new playback may follow at once).
void ResetFollowThrottle();

// The periodic timer, on the mixer's step clock. TimerInit is true when a
// clock is available; TimerStart(wait) runs SequencerTick every wait ms, the
// first step before the next frame the output renders, and refuses a wait of
// 0; after TimerStop returns no step runs.
bool TimerInit();
bool TimerStart(int wait);
bool TimerStop();
