// The grid and the wait of an imported song, and where its steps lie on the
// file's tick axis.
#pragma once

#include <cstdint>
#include <vector>

#include "files/midi_file_reader.h"
#include "files/midi_import_report.h"

struct ImportTiming {
  int64_t origin = 0;      // the tick of step 0: one measure in a Kantiva export, else 0
  int64_t beat_ticks = 1;  // ticks per beat
  int steps_per_beat = 4;
  int beats_per_measure = 4;
  int wait = 0;  // milliseconds per step

  // The step nearest to tick, negative before the origin.
  int64_t StepOf(int64_t tick) const;
};

// A conductor text of the export ("Created with Kantiva ...") and a track
// named as the export names its tracks.
bool IsKantivaExport(const MidiFileContent& content);

// The coarsest grid of 1..8 steps per beat that keeps every onset within an
// eighth of a step, else 8; `forced_steps_per_beat` overrides when not 0. A
// Kantiva export's grid and wait are its own. Tempos after the one used are
// counted in the report.
ImportTiming ChooseTiming(const MidiFileContent& content, bool from_kantiva,
                          const std::vector<int64_t>& onsets, int forced_steps_per_beat,
                          MidiImportReport& report);
