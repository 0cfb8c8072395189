// The program's state objects, gathered in one place: who owns what is read
// off the members, and a test (or anything that must begin again) returns
// them all to their start state at once instead of resetting each by hand.
#pragma once

#include "edit/selection.h"
#include "model/song.h"
#include "view/renderer.h"
#include "view/view_state.h"

struct ProgramContext {
  Song& song;
  Selection& selection;
  ViewState& view;
  Renderer& renderer;
};

ProgramContext& TheProgram();

// Every object back to its start state: no selection, the view as it is before
// the settings are read, a renderer with no pictures, then the song reset with
// no undo history. The song's host is left as it is; set it first, since the
// reset tells it about the new grid and voices.
void FreshProgramContext();
