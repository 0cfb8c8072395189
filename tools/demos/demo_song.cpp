/*
 * Fills a song's tracks record by record and ends the program on a bad note name, a bad length or
 * a lack of free records, so composing code has no errors to handle. Notes, drums and events all
 * pass through PutRecord, which keeps one record a step on each track. StartSong has to run before
 * the others, because it resets the song.
 */
#include "tools/demos/demo_song.h"

#include <cstdio>
#include <cstdlib>

#include "model/track_list.h"

namespace demo {

namespace {

void Fail(std::string_view what) {
  std::fprintf(stderr, "kantiva-demogen: %.*s\n", static_cast<int>(what.size()), what.data());
  std::exit(2);
}

void PutRecord(Song& song, int track, const Note& wanted) {
  TrackInfo& t = song.info.tracks[track];
  if (Note* old = RecordAt(t, wanted.x)) RemoveRecord(t, old);
  Note* r = song.FindFreeRecord(t.pool);
  if (r == nullptr) Fail("a track ran out of records");
  *r = wanted;
  // The copy has just set the record's links to null, so linking must come after it.
  LinkInOrder(t, r);
}

}  // namespace

uint8_t Key(std::string_view name) {
  static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A .. G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') Fail(name);
  int semitone = SEMITONES[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  // Exactly one octave digit must remain. The length is tested first, so "A#" fails before name[2]
  // is read.
  if (i + 1 != name.size() || name[i] < '1' || name[i] > '8') Fail(name);
  // "A4" gives 3 * 12 + 9 = 45. "Cb1" gives -1 and "B#8" gives 96, both refused by the range test.
  const int key = (name[i] - '1') * 12 + semitone;
  if (key < 0 || key > 95) Fail(name);
  return static_cast<uint8_t>(key);
}

void StartSong(Song& song, int wait, int beats_per_measure, int steps_per_beat, int32_t loop_end) {
  song.Reset();
  song.info.wait = static_cast<uint16_t>(wait);
  song.info.beats_per_measure = static_cast<uint8_t>(beats_per_measure);
  song.info.steps_per_beat = static_cast<uint8_t>(steps_per_beat);
  song.info.loop_start = 0;
  song.info.loop_end = loop_end;
}

void SetInstrument(Song& song, int track, int sound, bool pipi) {
  song.info.tracks[track].wave = static_cast<uint8_t>(sound);
  song.info.tracks[track].pipi = pipi ? 1 : 0;
}

void AddNote(Song& song, int track, int32_t x, int length, uint8_t key, uint8_t volume,
             uint8_t pan) {
  // The length is stored in eight bits, where 256 would wrap to 0.
  if (length < 1 || length > 255) Fail("note length");
  PutRecord(song, track, Note{nullptr, nullptr, x, static_cast<uint8_t>(length), key, volume, pan});
}

void AddDrum(Song& song, int track, int32_t x, uint8_t volume, uint8_t pan, uint8_t key) {
  AddNote(song, track, x, 1, key, volume, pan);
}

void AddEvent(Song& song, int track, int32_t x, uint8_t volume, uint8_t pan) {
  PutRecord(song, track, Note{nullptr, nullptr, x, 1, NO_CHANGE, volume, pan});
}

}  // namespace demo
