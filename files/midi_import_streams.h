// The notes of a Standard MIDI File per channel, paired and with the
// controller values in force at their onsets, before they meet the grid.
#pragma once

#include <cstdint>
#include <vector>

#include "files/midi_file_reader.h"
#include "files/midi_import_report.h"

constexpr int MIDI_CHANNELS = 16;
constexpr int PERCUSSION_CHANNEL = 9;  // channel 10
constexpr int NO_PAN = -1;

struct ImportedNote {
  int64_t on = 0;
  int64_t off = 0;
  int note = 0;    // the MIDI note
  int volume = 0;  // 0..254: the velocity scaled by controllers 7 and 11
  int pan = NO_PAN;
  int channel = 0;
};

struct ChannelStream {
  std::vector<ImportedNote> notes;  // in onset order
  int program = -1;                 // the first program change, -1 for none
  int bend = -1;                    // the first pitch bend, -1 for none
};

struct ImportStreams {
  ChannelStream channels[MIDI_CHANNELS];
};

// The song pan nearest to a controller 10 value: the inverse of the export's table.
int PanOfController(int value);
// Every channel's notes. A note-off ends the earliest sounding note of its key;
// one never ended lasts to the file's last event. `first_bend_kept`: the first
// pitch bend of each channel is the track's frequency (a Kantiva export), not
// a loss.
ImportStreams CollectStreams(const MidiFileContent& content, bool first_bend_kept,
                             MidiImportReport& report);
