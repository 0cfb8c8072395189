/*
 * Holds the one set of MIDI export options and its defaults. The functions that take the default
 * title from the catalogue load the catalogue first.
 */
#include "files/midi_options.h"

#include <ctime>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"

MidiOptions& TheMidiOptions() {
  // Built on the first call, with an empty title and author until ResetMidiOptions or a caller
  // fills them.
  static MidiOptions options;
  return options;
}

namespace {

constexpr const char* EARLIER_DEFAULT_TITLE =
    "Untitled Kantiva Symphony No. 1 1st Movement &#34;Zadadozu Dedoduzov&#34;";

}  // namespace

std::string DefaultMidiAuthor() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return "(C) AUTHOR xxxxx, " + std::to_string(local.tm_year + 1900);
}

void ResetMidiOptions() {
  LoadStringCatalogue();
  TheMidiOptions().midi_repeat = 1;
  TheMidiOptions().midi_title = CatalogueText(TEXT_MIDI_DEFAULT_TITLE);
  TheMidiOptions().midi_author = DefaultMidiAuthor();
  for (auto& program : TheMidiOptions().midi_program) program = MIDI_PROGRAM_FROM_WAVE;
  TheMidiOptions().midi_octave_as_written_before = false;
}

// Only an exact match is replaced; a title that differs by one character is returned unchanged.
std::string StoredMidiTitle(const std::string& stored) {
  if (stored != EARLIER_DEFAULT_TITLE) return stored;
  LoadStringCatalogue();
  return CatalogueText(TEXT_MIDI_DEFAULT_TITLE);
}
