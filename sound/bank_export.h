// Writes the built-in sound bank out as WAV files for a musician to listen to:
// DIR/waves/wave-00.wav .. wave-99.wav (each waveform held for one second at
// middle C), DIR/drums/NAME.wav for every drum, DIR/metro01.wav,
// DIR/metro02.wav and DIR/cat.wav.
#pragma once

#include <string>

// Every file goes through the atomic writer, into a folder swapped in whole at
// the end (base/replacement_folder.h). False when DIR is empty or a folder or
// file cannot be written; *why (when given) then says which and why.
bool ExportSoundBank(const std::string& dir, std::string* why = nullptr);
