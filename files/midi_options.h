// Options of the Standard MIDI export, chosen in the export dialog and kept in
// the settings file. ExportMidi reads them; they never change the song.
#pragma once

#include <cstdint>
#include <string>

constexpr int MIDI_PROGRAM_FROM_WAVE = 255;  // any value of 128 or more: the track's waveform

extern int midi_repeat;          // passes over the loop range, 1..65535
extern std::string midi_title;   // sequence name, empty = none
extern std::string midi_author;  // copyright notice, empty = none
extern uint8_t midi_program[8];  // General MIDI program per melody track

// "(C) AUTHOR xxxxx, " followed by the current local year.
std::string DefaultMidiAuthor();
// Repeat 1, the default author, catalogue text 60 as title, programs from the waveforms.
void ResetMidiOptions();
