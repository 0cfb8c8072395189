// "Chiptune loop": eight measures in A minor at about 125 beats a minute. A
// pulse lead over an octave-jumping triangle bass, a quiet arpeggio and an
// organ counter-voice, with kick, snare, hats, clap and a crash.
#include <array>
#include <vector>

#include "tools/demos/compositions.h"
#include "tools/demos/demo_song.h"

namespace demo {

namespace {

constexpr int STEPS = 16;  // 4 beats of 4 steps
constexpr int MEASURES = 8;
constexpr int LEAD = 0, BASS = 1, ARPEGGIO = 2, COUNTER = 3;
// Drums need tracks 8 to 15, where an instrument number picks a drum instead of a waveform.
constexpr int KICK = 8, SNARE = 9, HAT = 10, OPEN_HAT = 11, CYMBAL = 12, HANDCLAP = 13;

// Steps count from the start of the measure. The tones of a measure meet end to end and fill its
// 16 steps: {12, 4, "F5"} covers steps 12 to 15. Key reads the names at run time, so a misspelt
// one ends the program, not the build.
struct Tone {
  int step;
  int length;
  const char* note;
};

struct Chord {
  const char* root;  // bass octave
  std::array<const char*, 4> arpeggio;
  const char* counter;  // one long tone
};

const Chord CHORDS[MEASURES] = {
    {"A2", {"A4", "C5", "E5", "C5"}, "E4"}, {"F2", {"F4", "A4", "C5", "A4"}, "C4"},
    {"C2", {"C4", "E4", "G4", "E4"}, "E4"}, {"G2", {"G4", "B4", "D5", "B4"}, "D4"},
    {"A2", {"A4", "C5", "E5", "C5"}, "C4"}, {"F2", {"F4", "A4", "C5", "A4"}, "A3"},
    {"G2", {"G4", "B4", "D5", "B4"}, "B3"}, {"E2", {"E4", "G#4", "B4", "G#4"}, "G#3"},
};

const std::vector<Tone> MELODY[MEASURES] = {
    {{0, 2, "A4"},
     {2, 2, "C5"},
     {4, 4, "E5"},
     {8, 2, "D5"},
     {10, 2, "C5"},
     {12, 2, "B4"},
     {14, 2, "C5"}},
    {{0, 6, "A4"}, {6, 2, "F4"}, {8, 2, "A4"}, {10, 2, "C5"}, {12, 4, "F5"}},
    {{0, 4, "E5"}, {4, 2, "G5"}, {6, 2, "E5"}, {8, 4, "C5"}, {12, 2, "D5"}, {14, 2, "E5"}},
    {{0, 6, "D5"}, {6, 2, "B4"}, {8, 4, "G4"}, {12, 2, "B4"}, {14, 2, "D5"}},
    {{0, 2, "A5"},
     {2, 2, "G5"},
     {4, 4, "E5"},
     {8, 2, "A5"},
     {10, 2, "G5"},
     {12, 2, "E5"},
     {14, 2, "D5"}},
    {{0, 4, "C5"}, {4, 4, "F5"}, {8, 2, "E5"}, {10, 2, "D5"}, {12, 4, "C5"}},
    {{0, 4, "B4"}, {4, 4, "D5"}, {8, 4, "G5"}, {12, 2, "F5"}, {14, 2, "D5"}},
    {{0, 8, "E5"}, {8, 4, "G#4"}, {12, 4, "B4"}},
};

void WriteMelody(Song& song) {
  for (int m = 0; m < MEASURES; ++m) {
    for (const Tone& t : MELODY[m])
      AddNote(song, LEAD, m * STEPS + t.step, t.length, Key(t.note), 200);
  }
}

// Root and octave in eighths, the fifth before the last one.
void WriteBass(Song& song) {
  for (int m = 0; m < MEASURES; ++m) {
    const uint8_t root = Key(CHORDS[m].root);
    for (int e = 0; e < 8; ++e) {
      // With root A2, key 21, the eighths alternate between 21 and 33, and the seventh one is 28.
      const uint8_t key = e == 6 ? root + 7 : e % 2 == 0 ? root : root + 12;
      AddNote(song, BASS, m * STEPS + e * 2, 1, key, e % 2 == 0 ? 220 : 180);
    }
  }
}

void WriteArpeggioAndCounter(Song& song) {
  for (int m = 0; m < MEASURES; ++m) {
    for (int s = 0; s < STEPS; ++s) {
      // s % 4 restarts the four-note figure on every beat, its first note louder. Pan 9 here and 3
      // for the counter-voice lie equally far from CENTRE, 6.
      AddNote(song, ARPEGGIO, m * STEPS + s, 1, Key(CHORDS[m].arpeggio[s % 4]),
              s % 4 == 0 ? 130 : 100, 9);
    }
    AddNote(song, COUNTER, m * STEPS, STEPS, Key(CHORDS[m].counter), 120, 3);
  }
}

void WriteDrums(Song& song) {
  for (int m = 0; m < MEASURES; ++m) {
    const int32_t bar = m * STEPS;
    const bool last = m == MEASURES - 1;
    for (int s : {0, 8}) AddDrum(song, KICK, bar + s, 230);
    if (m % 2 == 1) AddDrum(song, KICK, bar + 10, 190);
    AddDrum(song, SNARE, bar + 4, 240);
    AddDrum(song, SNARE, bar + 12, 240);
    if (last) {
      // The volumes climb 150, 170, 190, following on from the snare already written on step 12.
      for (int s : {13, 14, 15}) AddDrum(song, SNARE, bar + s, 150 + 20 * (s - 13));
    }
    for (int s = 0; s < STEPS; s += 2) {
      if (s == 14 && m % 2 == 1) continue;  // the open hat's place
      AddDrum(song, HAT, bar + s, s % 4 == 0 ? 170 : 120, 8);
    }
    if (m % 2 == 1) AddDrum(song, OPEN_HAT, bar + 14, 150, 8);
    // Falls on the same step as the second snare. It needs its own track, because a track holds
    // one record a step and the later one would replace the earlier.
    if (m % 2 == 1) AddDrum(song, HANDCLAP, bar + 12, 160, 5);
    if (m % 4 == 0) AddDrum(song, CYMBAL, bar, 170, 4);
  }
}

}  // namespace

void ComposeChiptuneLoop(Song& song) {
  // Comes first because it resets the song, so notes written before it would be lost. Read as
  // milliseconds a step, 120 makes a four-step beat 480 ms, hence 125 beats a minute. The loop
  // ends at step 8 * 16 = 128.
  StartSong(song, 120, 4, 4, MEASURES * STEPS);
  // Waveforms 30 to 39 are pulses: 32 is high for 12/32 of its cycle and 35, the arpeggio's, for
  // 6/32, which sets the two voices apart.
  SetInstrument(song, LEAD, 32);
  SetInstrument(song, BASS, 10);
  SetInstrument(song, ARPEGGIO, 35);
  SetInstrument(song, COUNTER, 42);
  SetInstrument(song, KICK, BASS01);
  SetInstrument(song, SNARE, SNARE01);
  SetInstrument(song, HAT, HICLOSE);
  SetInstrument(song, OPEN_HAT, HIOPEN);
  SetInstrument(song, CYMBAL, CRASH);
  SetInstrument(song, HANDCLAP, CLAP);
  WriteMelody(song);
  WriteBass(song);
  WriteArpeggioAndCounter(song);
  WriteDrums(song);
}

}  // namespace demo
