// Feeds arbitrary bytes to the Standard MIDI File reader: it may refuse them
// but never crash, read past the data or keep more than the data bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "files/midi_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MidiReadResult result = ReadMidiImage(std::span<const uint8_t>(data, size));
  // Each kept event took at least two bytes of the data.
  const MidiFileContent& c = result.content;
  if ((c.events.size() + c.tempos.size() + c.meters.size() + c.texts.size()) * 2 > size) std::abort();
  return 0;
}
