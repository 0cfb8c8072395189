/*
 * Makes a track current and brings the selection, the track bar and the picture into line with it.
 */
#include "shell/track_select.h"

#include "base/preferences.h"
#include "edit/selection.h"
#include "model/song.h"
#include "shell/bars_ui.h"
#include "shell/main_window_ui.h"
#include "sound/transport.h"
#include "sound/voices.h"
#include "view/renderer.h"
#include "view/selection_view.h"
#include "view/track_order.h"

void SelectTrack(int t) {
  // Also keeps the TRACK_LETTERS index below in range.
  if (t < 0 || t >= TRACK_COUNT) return;
  TheSong().current_track = static_cast<int8_t>(t);
  TouchTrack(t);
  if (!TheTransport().playing) PreviewNote(36, t, 1000, 80);
  if (AlwaysCurrent && TheSelection().sel_track >= 0) {
    TheSelection().sel_track = t;
    ShowSelectionStatus(0);
  }
  TheBars().SetTrackBarTrack(std::string(1, TRACK_LETTERS[t]));
  // The repaint shows the finished picture, so rendering comes first.
  RenderView();
  TheMainWindow().RepaintNoteArea();
  TheMainWindow().FocusMainWindow();
}

void StepTrack(int delta) {
  // Adding TRACK_COUNT keeps the remainder from going negative: from track 0, (0 - 1 + 16) % 16 =
  // 15.
  SelectTrack((TheSong().current_track + delta + TRACK_COUNT) % TRACK_COUNT);
}
