// The General MIDI percussion keys as sounds of our drum bank: the inverse of
// the export's drum table where it has one, the nearest sound elsewhere.
#pragma once

struct DrumHit {
  int drum = 0;  // 0..41, the drum bank's number
  int key = 0;   // the song key that sounds it: toms and crashes by pitch
};

constexpr int DRUM_NATURAL_KEY = 27;  // plays a drum sound at its own rate

// False for a key the bank has no sound for.
bool DrumOfPercussionKey(int midi_key, DrumHit& hit);
