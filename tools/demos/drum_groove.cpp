// "Drum groove": eight measures for the eight drum tracks alone, at about
// 130 beats a minute. Kick, snare and hats carry it; shaker, congas and a
// woodblock clave fill it out; every fourth measure turns around, the last
// one with a tom fill. Hits are written as pattern strings, one character a
// step.
#include <string_view>

#include "tools/demos/compositions.h"
#include "tools/demos/demo_song.h"

namespace demo {

namespace {

constexpr int STEPS = 16;
constexpr int MEASURES = 8;
constexpr int KICK = 8, SNARE = 9, HAT = 10, OPEN_HAT = 11, SHAKER_TRACK = 12, CONGAS = 13,
              CLAVE = 14, TOMS = 15;

struct Hit {
  uint8_t volume;
  uint8_t key;
};

// X accent, x normal, o ghost; l, m and h a low, middle and high pitch.
bool HitOf(char c, Hit& hit) {
  switch (c) {
    case 'X': hit = {230, DRUM_KEY}; return true;
    case 'x': hit = {185, DRUM_KEY}; return true;
    case 'o': hit = {115, DRUM_KEY}; return true;
    case 'l': hit = {200, DRUM_KEY - 4}; return true;
    case 'm': hit = {185, DRUM_KEY}; return true;
    case 'h': hit = {175, DRUM_KEY + 4}; return true;
    default: return false;
  }
}

void Pattern(Song& song, int track, int measure, std::string_view steps, uint8_t pan) {
  for (int s = 0; s < static_cast<int>(steps.size()); ++s) {
    Hit hit{};
    if (HitOf(steps[s], hit)) AddDrum(song, track, measure * STEPS + s, hit.volume, pan, hit.key);
  }
}

void WriteMeasure(Song& song, int m) {
  const bool turnaround = m % 4 == 3;
  const bool last = m == MEASURES - 1;
  Pattern(song, KICK, m, turnaround ? "X.....x...X.x.x." : "X.....x...X..x..", 6);
  Pattern(song, SNARE, m,
          last         ? "....X..o.o..XoXX"
          : turnaround ? "....X..o.oo.X..o"
                       : "....X..o.o..X..o",
          6);
  Pattern(song, HAT, m, m % 2 == 1 ? "x.xox.xox.xox..." : "x.xox.xox.xox.xo", 8);
  if (m % 2 == 1) Pattern(song, OPEN_HAT, m, "..............x.", 8);
  Pattern(song, SHAKER_TRACK, m, "oxoxoxoxoxoxoxox", 10);
  if (m >= 2) Pattern(song, CONGAS, m, "..h.m..l..h.ml..", 3);
  Pattern(song, CLAVE, m, m % 2 == 0 ? "x..x..x........." : "....x...x.......", 9);
  if (last) Pattern(song, TOMS, m, "........h.m.l.l.", 4);
}

}  // namespace

void ComposeDrumGroove(Song& song) {
  StartSong(song, 115, 4, 4, MEASURES * STEPS);
  SetInstrument(song, KICK, BASS03);
  SetInstrument(song, SNARE, SNARE03);
  SetInstrument(song, HAT, HICLOSE02);
  SetInstrument(song, OPEN_HAT, HIOPEN02);
  SetInstrument(song, SHAKER_TRACK, SHAKER);
  SetInstrument(song, CONGAS, CONGA);
  SetInstrument(song, CLAVE, WOODBLOCK);
  SetInstrument(song, TOMS, TOM03);
  for (int m = 0; m < MEASURES; ++m) WriteMeasure(song, m);
}

}  // namespace demo
