/*
 * Runs the Delete, Shift and Swap dialogs: the prefill functions turn the current track and the
 * selection into text, and the run functions turn the text back into an edit of the song. Each run
 * function checks its fields first, then takes an EditGuard, edits, tells the song's host and
 * returns the message to show. Bad input thus ends before the guard is taken, and a refused guard
 * gives a default DialogMessage.
 */
#include "dialogs/range_dialogs.h"

#include <cstdint>

#include "base/catalogue_ids.h"
#include "edit/copy_toolbar.h"
#include "edit/edit_guard.h"
#include "edit/range_ops.h"
#include "edit/selection.h"
#include "edit/volume_curves.h"
#include "edit/volume_shape.h"
#include "sound/song_voices.h"

namespace {

// With 4 beats of 4 steps a measure has 16 steps.
int StepsPerMeasure(const Song& song) {
  return song.info.beats_per_measure * song.info.steps_per_beat;
}

// Empty text when nothing is selected, so the measure fields open blank.
std::string SelectionMeasure(const Song& song, int kind) {
  return HasSelection() ? std::to_string(SelectionField(song, kind)) : std::string();
}

struct ShiftDialog {
  int error_caption;
  DialogMessage done;
};

ShiftDialog ShiftDialogOf(ShiftKind kind) {
  switch (kind) {
    case ShiftKind::Pan: return {16, {5, CAPTION_NOTICE}};
    case ShiftKind::Transpose: return {22, {4, CAPTION_NOTICE}};
    // Volume leaves the switch for the return below, which also gives the function a result on
    // every path.
    case ShiftKind::Volume: break;
  }
  return {23, {6, CAPTION_NOTICE}};
}

void Shift(Song& song, ShiftKind kind, const EditRange& range) {
  switch (kind) {
    case ShiftKind::Pan: ShiftPan(song, range); break;
    case ShiftKind::Transpose: Transpose(song, range); break;
    case ShiftKind::Volume: ShapeVolume(song, range); break;
  }
}

}  // namespace

DeleteFields PrefillDelete(const Song& song) {
  return {TrackLabel(song.current_track), SelectionMeasure(song, 1), SelectionMeasure(song, 3)};
}

ShiftFields PrefillShift(const Song& song) {
  return {TrackLabel(song.current_track), SelectionMeasure(song, 1), SelectionMeasure(song, 3), "1",
          false};
}

SwapFields PrefillSwap(const Song& song) {
  // The left field prefers the selection's track. Without a selection both fields show the current
  // track.
  return {TrackLabel(HasSelection() ? TheSelection().sel_track : song.current_track),
          TrackLabel(song.current_track)};
}

DialogMessage RunDelete(const DeleteFields& fields) {
  Song& song = TheSong();
  const int track = TrackFromText(fields.track);
  if (track >= TRACK_COUNT) return {};
  const int s = StepsPerMeasure(song);
  const int m1 = FieldNumber(fields.from_measure);
  const int m2 = FieldNumber(fields.to_measure);
  if (m1 >= m2) return {TEXT_INVALID_RANGE, CAPTION_RANGE_ERROR};
  EditRange range;
  range.track = static_cast<int8_t>(track);
  range.from = m1 * s;
  // The To measure is not included: with 16 steps per measure, 2 to 4 covers steps 32 to 63, and
  // step 64 opens measure 4.
  range.to = m2 * s - 1;
  EditGuard guard;
  if (guard.Refused()) return {};
  DeleteRange(song, range);
  song.Host().NotesChanged(song);
  return {25, CAPTION_NOTICE};
}

DialogMessage RunShift(ShiftKind kind, const ShiftFields& fields) {
  Song& song = TheSong();
  const ShiftDialog dialog = ShiftDialogOf(kind);
  const int track = TrackFromText(fields.track);
  if (track >= TRACK_COUNT) return {57, dialog.error_caption};
  const int s = StepsPerMeasure(song);
  EditRange range;
  range.track = static_cast<int8_t>(track);
  range.from = FieldNumber(fields.from_measure) * s;
  range.to = FieldNumber(fields.to_measure) * s - 1;
  // For example, 300 becomes 44.
  range.value = static_cast<uint8_t>(FieldNumber(fields.value));  // modulo 256
  range.mode = fields.down ? VOLUME_SUBTRACT : VOLUME_ADD;
  // Compared in steps, after the conversion: with 16 steps per measure, 2 to 2 gives 32 and 31 and
  // is rejected, while 2 to 3 gives 32 and 47 and passes.
  if (range.from >= range.to) return {53, dialog.error_caption};
  EditGuard guard;
  if (guard.Refused()) return {};
  Shift(song, kind, range);
  song.Host().NotesChanged(song);
  return dialog.done;
}

DialogMessage RunSwap(const SwapFields& fields) {
  Song& song = TheSong();
  const int a = TrackFromText(fields.first_track);
  if (a >= TRACK_COUNT) return {TEXT_LEFT_TRACK_ERROR, CAPTION_SWAP_ERROR};
  const int b = TrackFromText(fields.second_track);
  if (b >= TRACK_COUNT) return {TEXT_RIGHT_TRACK_ERROR, CAPTION_SWAP_ERROR};
  EditRange range;
  range.track = static_cast<int8_t>(a);
  // For a swap, value carries the second track's number instead of an amount.
  range.value = static_cast<uint8_t>(b);
  EditGuard guard;
  if (guard.Refused()) return {};
  SwapTracks(song, range);
  // The voices stay with their track numbers: each takes its new settings.
  SongInfo info;
  // Read after the swap, so that both voices are rebuilt from the settings as they now stand.
  song.GetInfo(info);
  RebuildTrackVoice(info, a);
  RebuildTrackVoice(info, b);
  song.Host().NotesChanged(song);
  return {40, CAPTION_NOTICE};
}
