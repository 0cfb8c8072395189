// Feeds arbitrary bytes to the Standard MIDI File reader and what it accepts
// to the import: neither may crash or read past the data, the reader keeps no
// more than the data bounds, and an imported song keeps every list invariant.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "files/midi_file_reader.h"
#include "files/midi_import.h"
#include "model/song.h"

namespace {

bool TrackIsOrdered(const Song& song, const TrackInfo& track) {
  int linked = 0;
  const Note* prev = nullptr;
  for (const Note* n = track.first; n; prev = n, n = n->next) {
    if (n->length == 0 || n->prev != prev || (prev && prev->x >= n->x) || n->x < 0 ||
        ++linked > song.info.notes_per_track) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MidiReadResult result = ReadMidiImage(std::span<const uint8_t>(data, size));
  // Each kept event took at least two bytes of the data.
  const MidiFileContent& c = result.content;
  if ((c.events.size() + c.tempos.size() + c.meters.size() + c.texts.size()) * 2 > size)
    std::abort();
  if (!result.ok()) return 0;
  Song& song = TheSong();
  song.Reset();
  ImportMidiContent(song, c, MidiImportOptions{});
  for (const TrackInfo& track : song.info.tracks) {
    if (!TrackIsOrdered(song, track)) std::abort();
  }
  return 0;
}
