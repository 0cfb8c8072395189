/*
 * Turns the typed copy fields into one inclusive step range and copies it onto a destination
 * track. RunCopy and RunBulkCopy share the path: ReadPosition checks and converts, the edit guard
 * is taken only when the checks have passed, CopyOnto handles one track pair, and the song's host
 * is told once at the end. Positions become absolute steps: measure times steps per measure, plus
 * step.
 */
#include "dialogs/copy_dialogs.h"

#include "base/catalogue_ids.h"
#include "base/gcc_false_alarms.h"
#include "edit/copy_toolbar.h"
#include "edit/edit_guard.h"
#include "edit/range_ops.h"
#include "edit/selection.h"
#include "sound/transport.h"

namespace {

const DialogMessage COPIED{TEXT_COPIED, CAPTION_NOTICE};

int StepsPerMeasure(const Song& song) {
  return song.info.beats_per_measure * song.info.steps_per_beat;
}

GCC12_FALSE_RESTRICT_WARNING_OFF
CopyPositionFields PrefillPosition(const Song& song) {
  CopyPositionFields f;
  if (HasSelection()) {
    f.start_measure = std::to_string(SelectionField(song, 1));
    f.start_step = std::to_string(SelectionField(song, 2));
    f.end_measure = std::to_string(SelectionField(song, 3));
    f.end_step = std::to_string(SelectionField(song, 4));
  } else {
    // Without a selection the end measure stays empty and reads as 0. Left so, the range would end
    // at step -1 and ReadPosition refuses it.
    f.start_measure = std::to_string(TheTransport().playback_display.Measure());
    f.start_step = "0";
    f.end_step = "0";
  }
  f.dest_step = "0";
  f.times = "1";
  return f;
}
GCC12_FALSE_RESTRICT_WARNING_ON

DialogMessage Error(int text_id) { return {text_id, CAPTION_ERROR}; }

// Checks 1 and 4 to 7 of the copy dialogs in their order: times, the three
// steps in their measures, then the range itself. No message when all pass.
DialogMessage ReadPosition(const CopyPositionFields& f, int s, EditRange& range) {
  range.times = FieldNumber(f.times);
  if (range.times < 1) return Error(TEXT_INVALID_COPY_COUNT);
  const int b1 = FieldNumber(f.start_step);
  if (b1 >= s) return Error(TEXT_INVALID_FROM_BEAT);
  range.from = FieldNumber(f.start_measure) * s + b1;
  const int b2 = FieldNumber(f.end_step);
  if (b2 >= s) return Error(TEXT_INVALID_FROM_BEAT);
  // The typed end is exclusive, the stored one inclusive. With 16 steps per measure, start 2/0 and
  // end 3/0 give 32 to 47.
  range.to = FieldNumber(f.end_measure) * s + b2 - 1;
  const int b3 = FieldNumber(f.dest_step);
  if (b3 >= s) return Error(TEXT_INVALID_TO_BEAT);
  range.dest_x = FieldNumber(f.dest_measure) * s + b3;
  // Both ends are inclusive, so equal ends are refused too: the range needs at least two steps.
  if (range.from >= range.to) return Error(TEXT_INVALID_COPY_RANGE);
  return {};
}

// The range comes by value, so the track pair set here does not reach the caller's range and the
// bulk loop can pass the same one again.
void CopyOnto(Song& song, EditRange range, int source, int dest) {
  range.track = static_cast<int8_t>(source);
  range.value = static_cast<uint8_t>(dest);
  CopyRange(song, range);
  TrimOverlaps(song, dest);
}

}  // namespace

CopyFields PrefillCopy(const Song& song) {
  CopyFields f;
  f.source_track = TrackLabel(HasSelection() ? TheSelection().sel_track : song.current_track);
  f.dest_track = TrackLabel(song.current_track);
  f.position = PrefillPosition(song);
  return f;
}

BulkCopyFields PrefillBulkCopy(const Song& song) {
  BulkCopyFields f;
  f.position = PrefillPosition(song);
  CheckAllTracks(f);
  return f;
}

void CheckAllTracks(BulkCopyFields& fields) { fields.tracks.fill(true); }

void CheckOnlyTrack(BulkCopyFields& fields, int track) {
  fields.tracks.fill(false);
  if (track >= 0 && track < TRACK_COUNT) fields.tracks[track] = true;
}

DialogMessage RunCopy(const CopyFields& fields) {
  Song& song = TheSong();
  const int s = StepsPerMeasure(song);
  // ReadPosition tests the count again; testing it here first puts its message ahead of the track
  // messages.
  if (FieldNumber(fields.position.times) < 1) return Error(TEXT_INVALID_COPY_COUNT);
  const int source = TrackFromText(fields.source_track);
  if (source >= TRACK_COUNT) return Error(TEXT_INVALID_FROM_TRACK);
  const int dest = TrackFromText(fields.dest_track);
  if (dest >= TRACK_COUNT) return Error(TEXT_INVALID_TO_TRACK);
  EditRange range;
  const DialogMessage error = ReadPosition(fields.position, s, range);
  if (error.text_id != 0) return error;
  EditGuard guard;
  // An empty message shows nothing, so a refusal adds no box from here.
  if (guard.Refused()) return {};
  CopyOnto(song, range, source, dest);
  song.Host().NotesChanged(song);
  return COPIED;
}

DialogMessage RunBulkCopy(const BulkCopyFields& fields) {
  Song& song = TheSong();
  EditRange range;
  const DialogMessage error = ReadPosition(fields.position, StepsPerMeasure(song), range);
  if (error.text_id != 0) return error;
  EditGuard guard;
  if (guard.Refused()) return {};
  for (int t = 0; t < TRACK_COUNT; ++t) {
    if (fields.tracks[t]) CopyOnto(song, range, t, t);
  }
  song.Host().NotesChanged(song);
  return COPIED;
}
