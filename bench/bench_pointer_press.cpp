// A left press in the note area of a 1920 x 1080 view of a dense song, from
// the handler's call to the repainted note area: the undo snapshot, the edit
// and the render. Each press re-keys the same note, back and forth, so every
// iteration changes the song and the song stays the same size.
#include <benchmark/benchmark.h>

#include "base/preferences.h"
#include "dense_song.h"
#include "model/song.h"
#include "roll/pointer_editing.h"
#include "roll/roll_state.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/themes.h"
#include "view/view_state.h"

namespace {

bool InNoteArea(int32_t x, int32_t y) {
  const ViewState& view = TheView();
  return x >= KEY_AREA_WIDTH && x < view.client_width && y >= 0 &&
         y + KEY_ROW_HEIGHT < view.client_height - BOTTOM_BANDS_HEIGHT;
}

// A note head of the current track with the row above it on screen.
bool FindPressedNote(int32_t& x, int32_t& y) {
  for (const Note* r = TheSong().info.tracks[0].first; r != nullptr; r = r->next) {
    x = XOfStep(r->x) + TheView().NoteWidth / 2;
    y = YOfKey(r->key) + KEY_ROW_HEIGHT / 2;
    if (r->key < TOP_KEY && InNoteArea(x, y) && InNoteArea(x, y - KEY_ROW_HEIGHT)) return true;
  }
  return false;
}

void SetUpView(int32_t note_width) {
  FillDenseSong(TheSong());
  LoadSkinImages();
  ResetPreferencesToDefaults();  // DrawDouble on: all sixteen tracks are drawn
  TheView().NoteWidth = note_width;
  SetBackBufferRoom(1920, 1080);
  LoadViewSettings(VPOS_DEFAULT);
  OnClientResize(1920, 1080);
  SetScrollX(0);
  TheRoll().pointer.Reset();
  // A press needs one free record, even to re-key a note.
  TheSong().current_track = 0;
  const Note* last = TheSong().info.tracks[0].first;
  while (last->next) last = last->next;
  TheSong().RemoveRecordAt(last->x);
}

void BM_LeftPressToRepaintedNoteArea(benchmark::State& state) {
  SetUpView(int32_t(state.range(0)));
  int32_t x = 0, y = 0;
  if (!FindPressedNote(x, y)) {
    state.SkipWithError("no note head on screen");
    return;
  }
  const int32_t rows[2] = {y - KEY_ROW_HEIGHT, y};
  int turn = 0;
  for (auto _ : state) {
    OnLeftPress(x, rows[turn], 0);
    turn = 1 - turn;
    benchmark::ClobberMemory();
  }
  OnLeftRelease();
  // Every press must have changed the song, or this timed a refused press.
  if (!TheSong().can_undo) state.SkipWithError("the presses changed nothing");
}
// Zoom 16 and 4 px per step (at 4 the press is pulled back onto the head).
BENCHMARK(BM_LeftPressToRepaintedNoteArea)->Arg(16)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
