/*
 * Turns a copy toolbar press into one call of a toolbar operation. The measure buttons only move
 * the selection, so they check for playback themselves and take no EditGuard. The editing buttons
 * first pass the refusals that can be known beforehand, then take the guard, then edit.
 */
#include "edit/copy_bar_buttons.h"

#include <algorithm>
#include <iterator>

#include "edit/edit_guard.h"
#include "sound/transport.h"

namespace {

struct MeasureButton {
  int measures;
  bool all_tracks;
};

bool FindMeasureButton(int id, MeasureButton& out) {
  // The three arrays run in parallel, so index i must mean the same button in each: id 1064 is
  // entry 3 of the all-tracks ids and gives 4 measures.
  for (int i = 0; i < static_cast<int>(std::size(COPY_BAR_MEASURE_COUNTS)); ++i) {
    if (id == COPY_BAR_CURRENT_TRACK[i] || id == COPY_BAR_ALL_TRACKS[i]) {
      out = {COPY_BAR_MEASURE_COUNTS[i], id == COPY_BAR_ALL_TRACKS[i]};
      return true;
    }
  }
  return false;
}

// 1 .. 4 for "x1" .. "x4", else 0.
int DuplicateTimes(int id) {
  const auto* found = std::find(std::begin(COPY_BAR_DUPLICATE), std::end(COPY_BAR_DUPLICATE), id);
  return found == std::end(COPY_BAR_DUPLICATE) ? 0
                                               : static_cast<int>(found - COPY_BAR_DUPLICATE) + 1;
}

bool IsEditingButton(int id) {
  return DuplicateTimes(id) != 0 || id == COPY_BAR_DELETE || id == COPY_BAR_INSERT ||
         id == COPY_BAR_DELETE_AND_CLOSE;
}

}  // namespace

CopyBarText PressCopyBarButton(int id, int32_t left_step, const std::string& status) {
  Song& song = TheSong();
  MeasureButton measure{};
  if (FindMeasureButton(id, measure)) {
    if (TheTransport().playing) return {status, status};
    return SelectMeasures(song, measure.measures, measure.all_tracks, left_step);
  }
  // COPY_BAR_HIDE ends here too, as it is not among the editing ids.
  if (!IsEditingButton(id) || !SongEditsAllowed()) return {status, status};
  // Refused before the undo step is taken: a withdrawn step would still have
  // marked the song modified, and pushed the oldest step out of a full ring.
  const int times = DuplicateTimes(id);
  if ((times != 0 || id == COPY_BAR_DELETE) && !HasSelection()) return NoRangeRefusal();
  // Lives until the function returns, so the operations below run under it.
  EditGuard edit;
  if (edit.Refused()) return {status, status};
  if (times != 0) return DuplicateSelection(song, times, left_step, status);
  if (id == COPY_BAR_DELETE) return DeleteSelection(song, status);
  if (id == COPY_BAR_INSERT) return InsertSpace(song, left_step, status);
  // Only COPY_BAR_DELETE_AND_CLOSE can get this far.
  return DeleteAndClose(song, left_step, status);
}
