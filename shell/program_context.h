// The program's state objects, gathered in one place: who owns what is read
// off the members, and a test (or anything that must begin again) returns
// them all to their start state at once instead of resetting each by hand.
#pragma once

#include "model/song.h"
#include "roll/roll_state.h"

struct ProgramContext {
  Song& song;
  RollState& roll;
};

ProgramContext& TheProgram();

// Every object back to its start state: the song reset with no undo history,
// the piano roll with no gesture under way and no key held.
// The song's host is left as it is; set it first, since the reset tells it
// about the new grid and voices.
void FreshProgramContext();
