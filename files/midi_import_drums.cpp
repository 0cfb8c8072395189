#include "files/midi_import_drums.h"

namespace {

struct PercussionRow {
  int midi_key;
  int drum;
  int key;
};

// Drum numbers: 0 Bass01, 2 Snare01, 4 Tom01, 5 HiClose, 6 HiOpen, 7 Crash,
// 8 Per01, 9 Per02, 10 Bass03, 14 Snare03, 21 RevSym01, 22 Ride01, 26 Bell,
// 27 Cat, 30 Snare05, 31 Snare06, 36 Clap01, 37 Pesi01, 38 Quick01, 40 Snare08.
// The tom keys fall in the ranges the export sends to each tom note, the
// crash keys on either side of the export's crash 1 / crash 2 split at key 36.
constexpr PercussionRow PERCUSSION_MAP[] = {
    {35, 10, DRUM_NATURAL_KEY},  // acoustic bass drum
    {36, 0, DRUM_NATURAL_KEY},   // bass drum 1
    {37, 30, DRUM_NATURAL_KEY},  // side stick
    {38, 2, DRUM_NATURAL_KEY},   // acoustic snare
    {39, 36, DRUM_NATURAL_KEY},  // hand clap
    {40, 14, DRUM_NATURAL_KEY},  // electric snare
    {41, 4, 12},                 // low floor tom
    {42, 5, DRUM_NATURAL_KEY},   // closed hi-hat
    {43, 4, 22},                 // high floor tom
    {44, 5, DRUM_NATURAL_KEY},   // pedal hi-hat
    {45, 4, 30},                 // low tom
    {46, 6, DRUM_NATURAL_KEY},   // open hi-hat
    {47, 4, 36},                 // low-mid tom
    {48, 4, 43},                 // hi-mid tom
    {49, 7, DRUM_NATURAL_KEY},   // crash cymbal 1
    {50, 4, 50},                 // high tom
    {51, 22, DRUM_NATURAL_KEY},  // ride cymbal 1
    {52, 7, DRUM_NATURAL_KEY},   // chinese cymbal
    {53, 26, DRUM_NATURAL_KEY},  // ride bell
    {54, 8, DRUM_NATURAL_KEY},   // tambourine
    {55, 21, DRUM_NATURAL_KEY},  // splash cymbal
    {56, 26, DRUM_NATURAL_KEY},  // cowbell
    {57, 7, 40},                 // crash cymbal 2
    {58, 27, DRUM_NATURAL_KEY},  // vibraslap
    {59, 22, DRUM_NATURAL_KEY},  // ride cymbal 2
    {60, 40, DRUM_NATURAL_KEY},  // hi bongo
    {69, 31, DRUM_NATURAL_KEY},  // cabasa
    {70, 38, DRUM_NATURAL_KEY},  // maracas
    {75, 37, DRUM_NATURAL_KEY},  // claves
    {76, 8, DRUM_NATURAL_KEY},   // hi wood block
    {77, 9, DRUM_NATURAL_KEY},   // low wood block
    {80, 26, DRUM_NATURAL_KEY},  // mute triangle
    {81, 26, DRUM_NATURAL_KEY},  // open triangle
};

}  // namespace

bool DrumOfPercussionKey(int midi_key, DrumHit& hit) {
  for (const PercussionRow& row : PERCUSSION_MAP) {
    if (row.midi_key == midi_key) {
      hit = {row.drum, row.key};
      return true;
    }
  }
  return false;
}
