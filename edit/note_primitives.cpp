/*
 * Edits one record of the current track at a given step. Each primitive looks for a free record
 * first and gives up with 0 when the pool is full, even if it would only have changed a record
 * already there. The free record stays in the pool until Fill gives it a length, so the paths that
 * return before Fill have nothing to give back.
 */
#include "edit/note_primitives.h"

#include "base/preferences.h"
#include "model/song.h"
#include "model/track_list.h"
#include "sound/voices.h"

NotePrimitiveState& TheNotePrimitives() {
  static NotePrimitiveState state;
  return state;
}

namespace {

// Setting the length also claims the record, since length 0 marks a free one. The links are left
// to the caller.
void Fill(Note& r, int32_t x, uint8_t key, uint8_t volume, uint8_t pan) {
  r.x = x;
  r.length = 1;
  r.key = key;
  r.volume = volume;
  r.pan = pan;
}

}  // namespace

int PlaceNote(Song& song, int32_t x, uint8_t key) {
  const int t = song.current_track;
  TrackInfo& track = song.info.tracks[t];
  Note* fresh = song.FindFreeRecord(track.pool);
  if (fresh == nullptr) return 0;
  auto preview = [&] { PreviewNote(key, t, track.freq, PLACE_PREVIEW_MS); };

  if (track.first == nullptr) {
    preview();
    Fill(*fresh, x, key, song.default_volume[t], song.default_pan[t]);
    fresh->prev = nullptr;
    fresh->next = nullptr;
    track.first = fresh;
    return 1;
  }
  Note* r = FirstAtOrAfter(track, x);
  // Past the last record the new note hangs on the end: with records at 0 and 8 and x = 12, r is
  // the one at 8 and LinkAfter is taken below.
  if (r == nullptr) r = LastRecord(track);

  if (x != r->x) {
    preview();
    Fill(*fresh, x, key, song.default_volume[t], song.default_pan[t]);
    if (x < r->x) {
      LinkBefore(track, fresh, r);
    } else {
      LinkAfter(fresh, r);
    }
    ShortenKeyedBefore(fresh, x);
    return 1;
  }
  if (key == r->key) {
    // 255 is the most the byte holds; one more would wrap to 0.
    if (r->length == 255) return 0;
    const uint8_t length = EnablePressNoteStretch
                               ? static_cast<uint8_t>(r->length + 1)
                               : static_cast<uint8_t>(TheNotePrimitives().last_stretch_length);
    // A stretch of 256 steps leaves 0 in the low bits; that would free a linked record.
    if (length == 0) return 0;
    r->length = length;
    Note* n = KeyedAfter(r);
    // A note at 8 stretched from 4 to 5 now covers step 12, so a note starting at 12 goes (12 <
    // 13). The sum is 64-bit because it could pass the last 32-bit step.
    if (n != nullptr && n->x < int64_t{r->x} + r->length) RemoveRecord(track, n);
    return 1;
  }
  preview();
  // Same step, other key: the record keeps its place in the list, its length, volume and pan.
  r->key = key;
  ShortenKeyedBefore(r, r->x);
  return 1;
}

int SetLengthAt(Song& song, int32_t x, int length) {
  TrackInfo& track = song.info.tracks[song.current_track];
  if (song.FindFreeRecord(track.pool) == nullptr || track.first == nullptr) return 0;
  // A length below 1 would free a record that stays linked; nothing changes.
  if (length < 1) return 0;
  Note* r = RecordAt(track, x);
  if (r != nullptr && r->length == length) return 0;
  if (r != nullptr && length < 255) r->length = static_cast<uint8_t>(length);
  return 1;
}

int SetPanAt(Song& song, int32_t x, uint8_t pan) {
  TrackInfo& track = song.info.tracks[song.current_track];
  if (song.FindFreeRecord(track.pool) == nullptr || track.first == nullptr) return 0;
  Note* r = RecordAt(track, x);
  if (r == nullptr) return 1;
  if (r->pan == pan) return 0;
  r->pan = pan;
  return 1;
}

int PlacePan(Song& song, int32_t x, uint8_t pan) {
  TrackInfo& track = song.info.tracks[song.current_track];
  Note* fresh = song.FindFreeRecord(track.pool);
  if (fresh == nullptr) return 0;
  if (Note* r = RecordAt(track, x)) {
    r->pan = pan;
    return 1;
  }
  // NO_CHANGE as key and volume makes this a pan event, not a note.
  Fill(*fresh, x, NO_CHANGE, NO_CHANGE, pan);
  LinkInOrder(track, fresh);
  return 1;
}

int PlaceVolume(Song& song, int32_t x, uint8_t volume) {
  TrackInfo& track = song.info.tracks[song.current_track];
  Note* fresh = song.FindFreeRecord(track.pool);
  if (fresh == nullptr) return 0;
  if (Note* r = RecordAt(track, x)) {
    if (r->volume == volume) return 0;
    r->volume = volume;
    return 1;
  }
  Fill(*fresh, x, NO_CHANGE, volume, NO_CHANGE);
  LinkInOrder(track, fresh);
  return 1;
}
