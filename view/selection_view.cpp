/*
 * Describes the shared selection record in words for the copy bar, and sets that record to the
 * whole song or to nothing. Both changes repaint only the columns right of the keys.
 */
#include "view/selection_view.h"

#include <cstdio>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "model/song.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/view_host.h"

namespace {

// Indexed by track: 0 gives '1', 8 gives 'Q' and 15 gives 'I'.
constexpr const char* TRACK_LETTERS = "12345678QWERTYUI";

}  // namespace

bool SelectionStatusText(int whole, std::string& text) {
  const Selection& sel = TheSelection();
  if (sel.sel_all_tracks == 1) {
    text = CatalogueText(whole ? TEXT_WHOLE_ALL : TEXT_RANGE_ALL);
    return true;
  }
  if (sel.sel_all_tracks != 0) return false;
  char letter = '?';
  if (sel.sel_track >= 0 && sel.sel_track < TRACK_COUNT) letter = TRACK_LETTERS[sel.sel_track];
  char head[64];
  // The catalogue text serves as the format, so every translation must take exactly one character
  // argument. A text longer than the buffer is cut off, not written past its end.
  std::snprintf(head, sizeof head, CatalogueText(TEXT_TRACKS_OWN), letter);
  text = head;
  text += CatalogueText(whole ? TEXT_WHOLE : TEXT_RANGE);
  return true;
}

std::string ShowSelectionStatus(int whole) {
  std::string text;
  if (!SelectionStatusText(whole, text)) return text;
  TheViewHost().SetCopyBarStatus(text.c_str());
  return text;
}

void SelectAll() {
  Selection& sel = TheSelection();
  sel.sel_start() = 0;
  // With 16 steps per measure the end is step 15984; only the current track is selected.
  sel.sel_end() = StepsPerMeasure() * 999;
  sel.sel_track = TheSong().current_track;
  sel.sel_all_tracks = 0;
  ShowSelectionStatus(1);
  RefreshView(NoteAreaColumns());
}

void ClearSelection() {
  Selection& sel = TheSelection();
  sel.sel_track = NO_SELECTION;
  sel.sel_anchor_x = POINTER_NONE;
  sel.sel_anchor_step = POINTER_NONE;
  RefreshView(NoteAreaColumns());
  // Cleared directly, because ShowSelectionStatus would still compose a text for a selection
  // without a track.
  TheViewHost().SetCopyBarStatus("");
}
