// What a MIDI import kept and what it could not: counts by reason, each with
// the first few places in the file, so nothing is lost without a word. The
// shell shows its text in a box, kantiva-cli on stderr or as JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class ImportLoss {
  KEY_OUT_OF_RANGE,      // dropped: outside keys 0..95 after the octave mapping
  CHORD_NO_SPARE_TRACK,  // dropped: a note on a step its stream already holds, no track left
  CHORD_TRIMMED,         // trimmed: ended where a later note of its stream starts, no track left
  NO_MELODY_TRACK,       // dropped: a ninth stream or later
  NO_DRUM_SOUND,         // dropped: a percussion key the drum bank has nothing for
  NO_DRUM_TRACK,         // dropped: a drum sound beyond the busiest eight
  DRUM_SAME_STEP,        // dropped: a second hit of one drum sound on one step
  TRACK_FULL,            // dropped: past the track's pool of records
  BEFORE_START,          // dropped: before the song's first step
  TOO_LONG,              // trimmed: to the longest note, 255 steps
  NEVER_ENDED,           // trimmed: no note-off, ended at the file's last event
  TEMPO_CHANGE,          // not kept: the song has one tempo
  PROGRAM_CHANGE,        // not kept: a track has one waveform
  PITCH_BEND,            // not kept: the song has no pitch bends
};
constexpr int IMPORT_LOSS_COUNT = int(ImportLoss::PITCH_BEND) + 1;

// Where in the file: its tick, the channel (1..16), and the note or the value.
struct ImportPlace {
  int64_t tick = 0;
  int channel = 0;
  int value = 0;
};

struct ImportLossCount {
  int count = 0;
  std::vector<ImportPlace> first;  // at most IMPORT_PLACES_SHOWN
};

constexpr int IMPORT_PLACES_SHOWN = 3;

struct MidiImportReport {
  int notes_imported = 0;
  int melody_tracks = 0;
  int drum_tracks = 0;
  bool from_kantiva = false;  // a Kantiva export, its channels back on their own tracks
  int beats_per_measure = 0;
  int steps_per_beat = 0;
  int wait = 0;
  ImportLossCount losses[IMPORT_LOSS_COUNT];

  void Count(ImportLoss loss, ImportPlace place);
  int Lost(ImportLoss loss) const { return losses[int(loss)].count; }
};

// One line per fact: the summary, the grid, then one line per reason that
// occurred ("dropped 2 notes, chord with no spare track: tick 480 channel 1
// note 64, ...").
std::string ImportReportText(const MidiImportReport& report);
std::string ImportReportJson(const MidiImportReport& report);
