// "Slow piece": eight measures of 3/4 in D minor at about 80 beats a minute.
// A sung melody fading slowly on every note, a string pad that swells in and
// drifts from side to side, a soft bass, bell tones thrown left and right,
// timpani, ride and a reverse cymbal into the loop. The volume curves are the
// editor's own Note Volume curves.
#include <cmath>

#include "edit/volume_curves.h"
#include "edit/volume_events.h"
#include "tools/demos/compositions.h"
#include "tools/demos/demo_song.h"

namespace demo {

namespace {

constexpr int STEPS = 12;  // 3 beats of 4 steps
constexpr int MEASURES = 8;
constexpr int MELODY = 0, PAD = 1, BASS = 2, BELLS = 3;
constexpr int TIMPANI_TRACK = 8, RIDE_TRACK = 9, SWELL = 10;
// Note Volume kinds of AddVolumeEvents: events on every step of each note,
// then that note's curve.
constexpr int FADE_OUT_SLOW = CURVE_FADE_OUT_SLOW - 64;
constexpr int FADE_OUT_FAST = CURVE_FADE_OUT_FAST - 64;
constexpr int FADE_IN_LINEAR = CURVE_FADE_IN_LINEAR - 64;

struct Tone {
  int step;
  int length;
  const char* note;
};

struct Measure {
  Tone melody[3];  // length 0 ends the list
  const char* pad;
  const char* bass;
  const char* bells[3];
};

const Measure MEASURE[MEASURES] = {
    {{{0, 8, "A4"}, {8, 4, "F4"}}, "F3", "D2", {"D5", "F5", "A5"}},
    {{{0, 6, "D5"}, {6, 3, "C5"}, {9, 3, "Bb4"}}, "D3", "Bb1", {"Bb4", "D5", "F5"}},
    {{{0, 12, "A4"}}, "A3", "F2", {"A4", "C5", "F5"}},
    {{{0, 4, "G4"}, {4, 4, "A4"}, {8, 4, "C5"}}, "G3", "C2", {"G4", "C5", "E5"}},
    {{{0, 8, "D5"}, {8, 4, "E5"}}, "A3", "D2", {"F5", "A5", "D6"}},
    {{{0, 6, "F5"}, {6, 3, "E5"}, {9, 3, "D5"}}, "Bb3", "G1", {"G5", "Bb5", "D6"}},
    {{{0, 8, "C#5"}, {8, 4, "E5"}}, "C#4", "A1", {"A4", "C#5", "E5"}},
    {{{0, 12, "A4"}}, "E3", "A1", {"E5", "A5", "C#6"}},
};

EditRange WholeTrack(int track) {
  EditRange range{};
  range.track = static_cast<int8_t>(track);
  range.from = 0;
  range.to = MEASURES * STEPS - 1;
  return range;
}

void WriteTones(Song& song) {
  constexpr uint8_t BELL_PANS[] = {3, 6, 9};
  for (int m = 0; m < MEASURES; ++m) {
    const int32_t bar = m * STEPS;
    for (const Tone& t : MEASURE[m].melody) {
      if (t.length > 0) AddNote(song, MELODY, bar + t.step, t.length, Key(t.note), 210);
    }
    AddNote(song, PAD, bar, STEPS, Key(MEASURE[m].pad), 150);
    AddNote(song, BASS, bar, STEPS, Key(MEASURE[m].bass), 130);
    for (int b = 0; b < 3; ++b)
      AddNote(song, BELLS, bar + 4 * b, 4, Key(MEASURE[m].bells[b]), 120, BELL_PANS[b]);
  }
  AddVolumeEvents(song, WholeTrack(MELODY), FADE_OUT_SLOW);
  AddVolumeEvents(song, WholeTrack(PAD), FADE_IN_LINEAR);
  AddVolumeEvents(song, WholeTrack(BELLS), FADE_OUT_FAST);
}

// The pad's events carry a pan too: once across and back every two measures.
void DriftPad(Song& song) {
  constexpr double PI = 3.14159265358979323846;
  for (Note* r = song.info.tracks[PAD].first; r != nullptr; r = r->next) {
    const double phase = 2 * PI * r->x / (2 * STEPS);
    r->pan = static_cast<uint8_t>(std::lround(CENTRE - 4 * std::cos(phase)));
  }
}

void WriteDrums(Song& song) {
  for (int m = 0; m < MEASURES; ++m) {
    const int32_t bar = m * STEPS;
    if (m % 2 == 0) AddDrum(song, TIMPANI_TRACK, bar, 170, CENTRE, DRUM_KEY - 3);
    for (int beat = 0; beat < 3; ++beat)
      AddDrum(song, RIDE_TRACK, bar + 4 * beat, beat == 0 ? 120 : 90, 9);
  }
  AddDrum(song, SWELL, (MEASURES - 1) * STEPS, 140, 4);
}

}  // namespace

void ComposeSlowPiece(Song& song) {
  StartSong(song, 190, 3, 4, MEASURES * STEPS);
  SetInstrument(song, MELODY, 61);
  SetInstrument(song, PAD, 55);
  SetInstrument(song, BASS, 1);
  SetInstrument(song, BELLS, 72);
  SetInstrument(song, TIMPANI_TRACK, TIMPANI);
  SetInstrument(song, RIDE_TRACK, RIDE);
  SetInstrument(song, SWELL, REVERSE_CYMBAL);
  WriteTones(song);
  DriftPad(song);
  WriteDrums(song);
}

}  // namespace demo
