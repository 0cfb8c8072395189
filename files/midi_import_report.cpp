/*
 * Tallies what an import had to drop, trim or leave out, and words the result in two forms, as
 * lines for a reader and as one JSON object. Count fills one entry per ImportLoss; both formatters
 * then walk the entries in enum order, skip those with a zero count and take their wording from
 * LOSS_TEXTS at the same index. The formatters only read the report, so they can be called in
 * either order and more than once.
 */
#include "files/midi_import_report.h"

#include <string_view>

namespace {

struct LossText {
  const char* id;      // the JSON name
  const char* action;  // "dropped", "trimmed" or "not kept"
  const char* what;    // "note", "tempo change" ...
  const char* why;
  const char* value;  // what ImportPlace::value holds
};

// Row i describes the ImportLoss of value i, and only the length ties the two together, so a new
// reason needs its row at the same position as in the enum. One row too few still compiles and
// leaves null pointers in the last row.
constexpr LossText LOSS_TEXTS[IMPORT_LOSS_COUNT] = {
    {"key_out_of_range", "dropped", "note", "key outside 0..95 after the octave mapping", "note"},
    {"chord_no_spare_track", "dropped", "note", "chord note on a taken step, no spare track",
     "note"},
    {"chord_trimmed", "trimmed", "note", "overlapped by the next note, no spare track", "note"},
    {"no_melody_track", "dropped", "note", "channel beyond the eight melody tracks", "note"},
    {"no_drum_sound", "dropped", "note", "percussion key without a drum sound", "note"},
    {"no_drum_track", "dropped", "note", "drum sound beyond the busiest eight", "note"},
    {"drum_same_step", "dropped", "note", "second hit of a drum sound on one step", "note"},
    {"track_full", "dropped", "note", "track full or past the last step", "note"},
    {"before_start", "dropped", "note", "before the song's start", "note"},
    {"too_long", "trimmed", "note", "longer than 255 steps", "note"},
    {"never_ended", "trimmed", "note", "no note-off, ended at the last event", "note"},
    {"tempo_change", "not kept", "tempo change", "the song has one tempo",
     "microseconds per quarter"},
    {"program_change", "not kept", "program change", "a track has one waveform", "program"},
    {"pitch_bend", "not kept", "pitch bend", "the song has no pitch bends", "bend"},
};

// Adds a plain "s" to every count but 1, so zero gives "0 notes"; each `what` in the table has to
// form its plural that way.
std::string Plural(int count, std::string_view what) {
  std::string text = std::to_string(count) + " " + std::string(what);
  if (count != 1) text += "s";
  return text;
}

// Channel 0 stands for an event without a channel and is left out: a tempo change reads "tick 960
// microseconds per quarter 400000".
std::string PlaceText(const ImportPlace& place, const LossText& text) {
  std::string where = "tick " + std::to_string(place.tick);
  if (place.channel > 0) where += " channel " + std::to_string(place.channel);
  return where + " " + text.value + " " + std::to_string(place.value);
}

}  // namespace

void MidiImportReport::Count(ImportLoss loss, ImportPlace place) {
  ImportLossCount& entry = losses[int(loss)];
  ++entry.count;
  // The count rises with every loss, but only the first places are kept, in the order of the
  // calls: five losses leave a count of 5 and three places.
  if (int(entry.first.size()) < IMPORT_PLACES_SHOWN) entry.first.push_back(place);
}

std::string ImportReportText(const MidiImportReport& report) {
  std::string text = "Imported " + Plural(report.notes_imported, "note") + " on " +
                     Plural(report.melody_tracks, "melody track") + " and " +
                     Plural(report.drum_tracks, "drum track") +
                     (report.from_kantiva ? " (a Kantiva export).\n" : ".\n");
  text += "Grid: " + std::to_string(report.beats_per_measure) + " beats per measure, " +
          std::to_string(report.steps_per_beat) + " steps per beat; wait " +
          std::to_string(report.wait) + " ms.\n";
  for (int i = 0; i < IMPORT_LOSS_COUNT; ++i) {
    const ImportLossCount& entry = report.losses[i];
    if (entry.count == 0) continue;
    const LossText& loss = LOSS_TEXTS[i];
    text +=
        std::string(loss.action) + " " + Plural(entry.count, loss.what) + ", " + loss.why + ": ";
    for (size_t k = 0; k < entry.first.size(); ++k)
      text += (k ? "; " : "") + PlaceText(entry.first[k], loss);
    // A count above the number of stored places ends the line in "; ...": 5 losses with 3 places
    // do, 3 losses with 3 places do not.
    text += entry.count > int(entry.first.size()) ? "; ...\n" : "\n";
  }
  return text;
}

std::string ImportReportJson(const MidiImportReport& report) {
  std::string json = "{\"notes_imported\": " + std::to_string(report.notes_imported) +
                     ", \"melody_tracks\": " + std::to_string(report.melody_tracks) +
                     ", \"drum_tracks\": " + std::to_string(report.drum_tracks) +
                     ", \"from_kantiva\": " + (report.from_kantiva ? "true" : "false") +
                     ", \"beats_per_measure\": " + std::to_string(report.beats_per_measure) +
                     ", \"steps_per_beat\": " + std::to_string(report.steps_per_beat) +
                     ", \"wait\": " + std::to_string(report.wait) + ", \"losses\": [";
  // The comma depends on an object having been written, not on i: when the first reason that
  // occurred is entry 3, it must still come without one.
  bool any = false;
  for (int i = 0; i < IMPORT_LOSS_COUNT; ++i) {
    const ImportLossCount& entry = report.losses[i];
    if (entry.count == 0) continue;
    const LossText& loss = LOSS_TEXTS[i];
    // The table's texts go in unescaped, so an id or action must hold no quote or backslash.
    // "count" may be larger than the length of "first".
    json += std::string(any ? ", " : "") + "{\"reason\": \"" + loss.id + "\", \"action\": \"" +
            loss.action + "\", \"count\": " + std::to_string(entry.count) + ", \"first\": [";
    for (size_t k = 0; k < entry.first.size(); ++k) {
      const ImportPlace& p = entry.first[k];
      // Channel 0 is written out here, unlike in PlaceText, so each place has the same three
      // members.
      json += std::string(k ? ", " : "") + "{\"tick\": " + std::to_string(p.tick) +
              ", \"channel\": " + std::to_string(p.channel) +
              ", \"value\": " + std::to_string(p.value) + "}";
    }
    json += "]}";
    any = true;
  }
  return json + "]}\n";
}
