// A Standard MIDI File made into a song: the grid from the notes' onsets, the
// wait from the first tempo, melody channels onto the eight melody tracks,
// the percussion channel onto the drum tracks by the General MIDI map. A
// Kantiva export is recognised by its text event and track names and read
// back as the inverse of the export. What cannot be kept is counted in the
// report; nothing is shown here (the shell and kantiva-cli show the result).
#pragma once

#include "files/file_result.h"
#include "files/midi_file_reader.h"
#include "files/midi_import_report.h"

class Song;

struct MidiImportOptions {
  static constexpr int CHOOSE_GRID = 0;
  int steps_per_beat = CHOOSE_GRID;  // 1..MAX_IMPORT_STEPS_PER_BEAT overrides the choice
  // Files written the earlier way, every note an octave below its sound.
  bool octave_as_written_before = false;
};

constexpr int MAX_IMPORT_STEPS_PER_BEAT = 127;

// Fills a song that was Reset just before.
MidiImportReport ImportMidiContent(Song& song, const MidiFileContent& content,
                                   const MidiImportOptions& options);

// Reads the file at path for an import: a file that cannot be read or is
// refused is CANNOT_READ or CORRUPT, the reader's words as the reason.
FileResult ReadMidiForImport(const char* path, MidiFileContent& content);

// Reads the file at path and imports it; a file that cannot be read or is
// refused leaves the song as it was (CANNOT_READ or CORRUPT, the reader's
// words as the reason). The song stays untitled: the host hears no FileLoaded.
FileResult ImportMidi(Song& song, const char* path, const MidiImportOptions& options,
                      MidiImportReport& report);
