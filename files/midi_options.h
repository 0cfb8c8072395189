// Options of the Standard MIDI export, chosen in the export dialog and kept in
// the settings file. ExportMidi reads them; they never change the song.
#pragma once

#include <cstdint>
#include <string>

constexpr int MIDI_PROGRAM_FROM_WAVE = 255;  // any value of 128 or more: the track's waveform

// The MIDI note of key 0. Key 36 sounds middle C, note 60; exports before
// wrote every note an octave below what it sounds.
constexpr int MIDI_NOTE_OF_KEY_0 = 24;
constexpr int EARLIER_MIDI_NOTE_OF_KEY_0 = 12;

struct MidiOptions {
  int midi_repeat = 1;      // passes over the loop range, 1..65535
  std::string midi_title;   // sequence name, empty = none
  std::string midi_author;  // copyright notice, empty = none
  // General MIDI program per melody track
  uint8_t midi_program[8] = {MIDI_PROGRAM_FROM_WAVE, MIDI_PROGRAM_FROM_WAVE, MIDI_PROGRAM_FROM_WAVE,
                             MIDI_PROGRAM_FROM_WAVE, MIDI_PROGRAM_FROM_WAVE, MIDI_PROGRAM_FROM_WAVE,
                             MIDI_PROGRAM_FROM_WAVE, MIDI_PROGRAM_FROM_WAVE};
  // Notes an octave low, for files that must match earlier exports.
  bool midi_octave_as_written_before = false;
};
MidiOptions& TheMidiOptions();

// "(C) AUTHOR xxxxx, " followed by the current local year.
std::string DefaultMidiAuthor();
// Repeat 1, the default author, catalogue text 60 as title, programs from the
// waveforms, notes at their sounding pitch.
void ResetMidiOptions();
// A title kept in the settings file: the default title of earlier runs, which
// showed its quote marks as "&#34;", becomes today's default.
std::string StoredMidiTitle(const std::string& stored);
