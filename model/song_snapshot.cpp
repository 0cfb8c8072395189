/*
 * Copies the header and walks each track's list into value records, dropping the pool pointers so
 * that the copy refers to no live record.
 */
#include "model/song_snapshot.h"

SongSnapshot TakeSongSnapshot(const Song& song) {
  SongSnapshot copy;
  copy.info = song.info;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    copy.info.tracks[t].pool = nullptr;
    copy.info.tracks[t].first = nullptr;
    std::vector<NoteValues>& notes = copy.tracks[t];
    for (const Note* n = song.info.tracks[t].first; n; n = n->next)
      notes.push_back({n->x, n->length, n->key, n->volume, n->pan});
  }
  return copy;
}
