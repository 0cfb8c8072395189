/*
 * Carries out the copy toolbar's operations on the shared selection and returns the status text
 * together with the text to show. SelectMeasures sets the selection that the deleting, copying and
 * gap functions then read. Ranges include their last step, so a length is to - from + 1. The
 * editing functions go track by track and call TrimOverlaps on a track after working on its
 * records. They take no EditGuard themselves, which leaves that to the caller.
 */
#include "edit/copy_toolbar.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "base/preferences.h"
#include "edit/range_ops.h"
#include "edit/selection.h"
#include "model/track_list.h"

namespace {

constexpr char TRACK_LETTERS[] = "12345678QWERTYUI";

// A damaged header may hold a zero grid; the toolbar then counts in steps.
int32_t StepsPerMeasure(const Song& song) {
  return std::max(1, int{song.info.beats_per_measure} * song.info.steps_per_beat);
}

template <typename... Args>
std::string Format(int text_id, Args... args) {
  char text[512];  // the status line's size
  // The catalogue text is the format string, so the arguments must match its conversions in type
  // and order. A longer result is cut to 511 characters.
  std::snprintf(text, sizeof text, CatalogueText(text_id), args...);
  return text;
}

struct GapRange {
  int32_t from;
  int32_t to;
  TrackSpan tracks;
};

// The group is that of the current track, even when the selection was made on another one.
TrackSpan GroupOrAll(const Song& song) {
  if (!AlwaysCurrent) return {0, TRACK_COUNT - 1};
  return song.current_track < MELODY_TRACK_COUNT ? TrackSpan{0, MELODY_TRACK_COUNT - 1}
                                                 : TrackSpan{MELODY_TRACK_COUNT, TRACK_COUNT - 1};
}

// The selection, or else the one step at the left edge on all tracks; in the
// latter case the status line says so first.
GapRange RangeOfGap(const Song& song, int32_t left_step, std::string& status) {
  const Selection& sel = TheSelection();
  if (HasSelection()) return {sel.sel_start(), sel.sel_end(), SelectedTracks(song)};
  status = CatalogueText(TEXT_ONE_STEP);
  // From and to are equal because the end is inclusive: a gap of one step.
  return {left_step, left_step, GroupOrAll(song)};
}

EditRange RangeOn(int track, int32_t from, int32_t to) {
  EditRange range{};
  range.track = static_cast<int8_t>(track);
  range.from = from;
  range.to = to;
  return range;
}

}  // namespace

bool HasSelection() { return TheSelection().sel_track != NO_SELECTION; }

CopyBarText NoRangeRefusal() {
  const std::string text = CatalogueText(TEXT_NO_RANGE);
  return {text, text};
}

TrackSpan SelectedTracks(const Song& song) {
  const Selection& sel = TheSelection();
  if (sel.sel_all_tracks == 1) return GroupOrAll(song);
  return {sel.sel_track, sel.sel_track};
}

CopyBarText SelectMeasures(const Song& song, int measures, bool all_tracks, int32_t left_step) {
  Selection& sel = TheSelection();
  const int32_t s = StepsPerMeasure(song);
  // Rounds the left edge down to its measure: with 16 steps per measure, left step 37 and 2
  // measures give m = 2 and the selection 32..63.
  const int32_t m = left_step / s;
  sel.sel_measure_count = measures;
  sel.sel_start() = m * s;
  sel.sel_end() = (m + measures) * s - 1;
  sel.sel_all_tracks = all_tracks ? 1 : 0;
  sel.sel_track = song.current_track;
  const std::string text =
      all_tracks ? Format(TEXT_ALL_MEASURES, m, m + measures)
                 : Format(TEXT_TRACK_MEASURES, TRACK_LETTERS[song.current_track], m, m + measures);
  return {text, text};
}

CopyBarText DeleteSelection(Song& song, const std::string& status) {
  if (!HasSelection()) return NoRangeRefusal();
  const TrackSpan tracks = SelectedTracks(song);
  for (int t = tracks.first; t <= tracks.last; ++t) {
    DeleteRange(song, RangeOn(t, TheSelection().sel_start(), TheSelection().sel_end()));
    TrimOverlaps(song, t);
  }
  return {status, status + CatalogueText(TEXT_DELETED)};
}

CopyBarText DuplicateSelection(Song& song, int times, int32_t left_step,
                               const std::string& status) {
  Selection& sel = TheSelection();
  if (!HasSelection()) return NoRangeRefusal();
  sel.sel_range.dest_x = left_step;
  sel.sel_range.times = times;
  // Taken after the destination and the count are stored in the selection's range, so that the
  // copy carries both.
  EditRange copy = sel.sel_range;
  if (sel.sel_all_tracks == 1) {
    const TrackSpan tracks = SelectedTracks(song);
    for (int t = tracks.first; t <= tracks.last; ++t) {
      copy.track = static_cast<int8_t>(t);
      // `track` is the source and `value` the target; here each track is copied onto itself.
      copy.value = static_cast<uint8_t>(t);
      CopyRange(song, copy);
      TrimOverlaps(song, t);
    }
  } else {
    // The selection is pasted onto the track being edited.
    copy.track = static_cast<int8_t>(sel.sel_track);
    copy.value = static_cast<uint8_t>(song.current_track);
    CopyRange(song, copy);
    TrimOverlaps(song, song.current_track);
  }
  const int32_t m = left_step / StepsPerMeasure(song);
  const int32_t last = m + sel.sel_measure_count;
  const std::string done = sel.sel_all_tracks == 1 ? Format(TEXT_COPIED_ALL, times, m, last)
                                                   : Format(TEXT_COPIED_TRACK, times, m, last,
                                                            TRACK_LETTERS[song.current_track]);
  return {status, status + done};
}

CopyBarText InsertSpace(Song& song, int32_t left_step, const std::string& status) {
  CopyBarText text{status, ""};
  const GapRange gap = RangeOfGap(song, left_step, text.status);
  // Computed in 64 bits, since a range spanning most of int32_t has a length that 32 bits cannot
  // hold.
  const int64_t size = int64_t{gap.to} - gap.from + 1;
  for (int t = gap.tracks.first; t <= gap.tracks.last; ++t) {
    ShiftRecordsFrom(song, t, gap.from, size);
    TrimOverlaps(song, t);
  }
  text.shown = text.status + CatalogueText(TEXT_SHIFTED);
  return text;
}

CopyBarText DeleteAndClose(Song& song, int32_t left_step, const std::string& status) {
  CopyBarText text{status, ""};
  const GapRange gap = RangeOfGap(song, left_step, text.status);
  const int64_t size = int64_t{gap.to} - gap.from + 1;
  for (int t = gap.tracks.first; t <= gap.tracks.last; ++t) {
    // The gap has to be emptied before it is closed. With a gap of 32..47 a record at 48 moves to
    // 32, and one still at 40 would make ShiftRecordsFrom refuse.
    DeleteRange(song, RangeOn(t, gap.from, gap.to));
    // At the largest step gap.to + 1 would overflow, and no record can lie beyond it anyway.
    if (gap.to < std::numeric_limits<int32_t>::max()) ShiftRecordsFrom(song, t, gap.to + 1, -size);
    TrimOverlaps(song, t);
  }
  text.shown = text.status + CatalogueText(TEXT_CLOSED);
  return text;
}

// All or nothing: the records move only after the checks have passed, and false leaves the track
// as it was. Having nothing to move counts as success.
bool ShiftRecordsFrom(Song& song, int track, int32_t from, int64_t steps) {
  if (steps == 0) return true;
  Note* first_moved = FirstAtOrAfter(song.info.tracks[track], from);
  if (first_moved == nullptr) return true;
  const Note* last = LastRecord(song.info.tracks[track]);
  // The records are linked in order of x, so the first and the last one moved bound all those
  // between them.
  const int64_t lowest = int64_t{first_moved->x} + steps;
  const int64_t highest = int64_t{last->x} + steps;
  if (lowest < std::numeric_limits<int32_t>::min() || highest > std::numeric_limits<int32_t>::max())
    return false;
  // A move to the left must stay behind the record before it. Landing on that record's own step is
  // refused as well, which keeps the list in order.
  if (first_moved->prev != nullptr && first_moved->prev->x >= lowest) return false;
  for (Note* r = first_moved; r != nullptr; r = r->next) r->x = static_cast<int32_t>(r->x + steps);
  return true;
}
