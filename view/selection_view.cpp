#include "view/selection_view.h"

#include <cstdio>

#include "base/catalogue_ids.h"
#include "model/song.h"
#include "base/catalogue.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/view_host.h"

int32_t sel_anchor_x = POINTER_NONE;
int32_t sel_anchor_step = POINTER_NONE;

namespace {

constexpr const char* TRACK_LETTERS = "12345678QWERTYUI";

}  // namespace

bool SelectionStatusText(int whole, std::string& text) {
  if (sel_all_tracks == 1) {
    text = CatalogueText(whole ? TEXT_WHOLE_ALL : TEXT_RANGE_ALL);
    return true;
  }
  if (sel_all_tracks != 0) return false;
  char letter = '?';
  if (sel_track >= 0 && sel_track < TRACK_COUNT) letter = TRACK_LETTERS[sel_track];
  char head[64];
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
  sel_start = 0;
  sel_end = StepsPerMeasure() * 999;
  sel_track = TheSong().current_track;
  sel_all_tracks = 0;
  ShowSelectionStatus(1);
  RefreshView(NoteAreaColumns());
}

void ClearSelection() {
  sel_track = NO_SELECTION;
  sel_anchor_x = POINTER_NONE;
  sel_anchor_step = POINTER_NONE;
  RefreshView(NoteAreaColumns());
  TheViewHost().SetCopyBarStatus("");
}
