// The program's one pseudo-random generator: uniform integers 0..RANDOM_MAX.
// It is never seeded, so every run of the program draws the same sequence;
// the Random volume curve, the default pan/volume dialog and the MIDI options
// all draw from it. Interface thread only.
#pragma once

constexpr int RANDOM_MAX = 32767;

int NextRandom();
// Back to the state a run starts with, so a test can know what comes next.
void ResetRandom();
