#include "edit/apply_to_tracks.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/preferences.h"
#include "edit/edit_guard.h"
#include "edit/range_ops.h"
#include "edit/selection.h"
#include "edit/volume_curves.h"
#include "edit/volume_events.h"
#include "edit/volume_shape.h"

namespace {

struct TrackSpan {
  int first;
  int last;
};

TrackSpan GroupOf(int track) {
  return track < MELODY_TRACK_COUNT ? TrackSpan{0, MELODY_TRACK_COUNT - 1}
                                    : TrackSpan{MELODY_TRACK_COUNT, TRACK_COUNT - 1};
}

TrackSpan TracksOf(int which, int current_track) {
  if (which >= 0 && which < TRACK_COUNT) return {which, which};
  switch (which) {
    case DRUM_TRACKS: return {MELODY_TRACK_COUNT, TRACK_COUNT - 1};
    case ALL_TRACKS: return {0, TRACK_COUNT - 1};
    case CURRENT_TRACK: return {current_track, current_track};
    default: return {0, MELODY_TRACK_COUNT - 1};
  }
}

// "To the end of the song": the product easily passes 32 bits for a long loop,
// and a negative loop end (only a damaged file has one) must not wrap around.
int32_t SongEnd(const SongInfo& h) {
  const int64_t end = int64_t{h.beats_per_measure} * h.steps_per_beat * h.loop_end - 1;
  return static_cast<int32_t>(std::clamp<int64_t>(end, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void ApplyOp(Song& song, EditRange range, int op) {
  if (op == OP_TRANSPOSE) {
    Transpose(song, range);
  } else if (op == OP_VOLUME_STEP) {
    ShapeVolume(song, range);
  } else if (op == OP_PAN) {
    ShiftPan(song, range);
  } else if (op == OP_VOLUME_SCALE) {
    range.mode = VOLUME_SCALE;
    ShapeVolume(song, range);
  } else if (op >= OP_FIRST_CURVE && op < OP_FIRST_EVENTS) {
    range.mode = static_cast<uint8_t>(op);
    ShapeVolume(song, range);
  } else if (op >= OP_FIRST_EVENTS) {
    AddVolumeEvents(song, range, op - OP_FIRST_EVENTS);
  }
}

}  // namespace

void ApplyToTracks(Song& song, int amount, int which, int op) {
  const Selection& sel = TheSelection();
  // The commands take an EditGuard; the driver keeps the rule for its other
  // callers too, so no path changes the song under the sequencer.
  if (!SongEditsAllowed() || amount == 0) return;
  EditRange range{};
  range.from = 0;
  range.to = SongEnd(song.info);
  range.mode = amount < 0 ? 1 : 0;
  range.value = static_cast<uint8_t>(amount < 0 ? -int64_t{amount} : amount);

  TrackSpan tracks = TracksOf(which, song.current_track);
  if (sel.sel_track >= 0 && (sel.sel_all_tracks == 1 || sel.sel_track == song.current_track)) {
    range.from = sel.sel_start();
    range.to = sel.sel_end();
    if (sel.sel_all_tracks == 1 && AlwaysCurrent) tracks = GroupOf(song.current_track);
  }
  for (int t = tracks.first; t <= tracks.last; ++t) {
    range.track = static_cast<int8_t>(t);
    ApplyOp(song, range, op);
  }
  song.Host().NotesChanged(song);
}

void ApplyToTracks(int amount, int which, int op) { ApplyToTracks(TheSong(), amount, which, op); }
