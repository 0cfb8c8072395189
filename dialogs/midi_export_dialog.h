// The MIDI export's save dialog without its window: the proposed file name,
// the options panel's fields and buttons, and what confirming them stores in
// the export options (files/midi_options.h).
#pragma once

#include <array>
#include <string>

class Song;

constexpr int MIDI_TEXT_TYPED_MAX = 250;
constexpr int MIDI_REPEAT_MAX = 65535;
constexpr int GM_PROGRAM_COUNT = 128;

// The song's path with the first ".kan" (exact case) turned into ".mid" and
// everything after it dropped; any other path as it is.
std::string ProposeMidiPath(const std::string& song_path);
// The same cut with another extension, which is added when the path has no ".kan".
std::string ProposeExportPath(const std::string& song_path, const std::string& extension);

// "000 Acoustic Grand Piano" .. "127 Gunshot"; "" outside 0..127.
std::string GeneralMidiProgramName(int program);

// The panel's fields as the user sees and types them.
struct MidiOptionsPanel {
  std::string repeat;
  std::string title;
  std::string author;
  std::array<int, 8> programs{};  // list index = program number
  bool octave_as_written_before = false;
};

// The panel as it opens: the stored options, and for a track whose program
// was never chosen, its waveform's number (which is then its program).
MidiOptionsPanel OpenMidiOptionsPanel(const Song& song);
// The number at the start of the Repeat Count field (12 characters read),
// limited to 1..65535; no digits give 1.
int ParseRepeatCount(const std::string& text);
// The user confirmed a file name: the panel's values become the options.
void ConfirmMidiOptionsPanel(const MidiOptionsPanel& panel);

// The panel's buttons.
void SetAllProgramsToFirst(MidiOptionsPanel& panel);
void SetAllPrograms(MidiOptionsPanel& panel, int program);
// A program per list from the program's one generator (its low seven bits).
void SetRandomPrograms(MidiOptionsPanel& panel);
