/*
 * Carries the MIDI export options from TheMidiOptions() into an editable panel and back. The
 * panel's buttons change the panel alone, and confirming stores it.
 */
#include "dialogs/midi_export_dialog.h"

#include <cctype>
#include <cstdlib>

#include "edit/random.h"
#include "files/midi_options.h"
#include "model/song.h"

std::string ProposeMidiPath(const std::string& song_path) {
  size_t at = song_path.find(".kan");
  if (at == std::string::npos) return song_path;
  return song_path.substr(0, at) + ".mid";
}

std::string ProposeExportPath(const std::string& song_path, const std::string& extension) {
  size_t at = song_path.find(".kan");
  // Without ".kan", at is npos and substr keeps the whole path: "tune" with ".wav" gives
  // "tune.wav".
  return song_path.substr(0, at) + extension;
}

MidiOptionsPanel OpenMidiOptionsPanel(const Song& song) {
  MidiOptionsPanel panel;
  panel.repeat = std::to_string(TheMidiOptions().midi_repeat);
  panel.title = TheMidiOptions().midi_title;
  panel.author = TheMidiOptions().midi_author;
  panel.octave_as_written_before = TheMidiOptions().midi_octave_as_written_before;
  for (int i = 0; i < 8; ++i) {
    // A stored number of 128 or more stands for "not chosen". The waveform's number goes into the
    // options at once, not just into the panel; if it is 128 or more too, the panel shows 0 and
    // the next opening tries again.
    if (TheMidiOptions().midi_program[i] >= GM_PROGRAM_COUNT)
      TheMidiOptions().midi_program[i] = song.info.tracks[i].wave;
    // A damaged file's waveform can lie beyond the list; the list cannot show it.
    panel.programs[i] =
        TheMidiOptions().midi_program[i] < GM_PROGRAM_COUNT ? TheMidiOptions().midi_program[i] : 0;
  }
  return panel;
}

int ParseRepeatCount(const std::string& text) {
  // Twelve characters cannot overflow a long long, so the limits below see the true number:
  // "70000" gives 65535, "-5" and "abc" give 1.
  std::string head = text.substr(0, 12);
  long long value = std::strtoll(head.c_str(), nullptr, 10);
  if (value < 1) return 1;
  if (value > MIDI_REPEAT_MAX) return MIDI_REPEAT_MAX;
  return int(value);
}

void ConfirmMidiOptionsPanel(const MidiOptionsPanel& panel) {
  TheMidiOptions().midi_repeat = ParseRepeatCount(panel.repeat);
  TheMidiOptions().midi_author = panel.author.substr(0, MIDI_TEXT_TYPED_MAX);
  TheMidiOptions().midi_title = panel.title.substr(0, MIDI_TEXT_TYPED_MAX);
  for (int i = 0; i < 8; ++i) TheMidiOptions().midi_program[i] = uint8_t(panel.programs[i] & 127);
  TheMidiOptions().midi_octave_as_written_before = panel.octave_as_written_before;
}

void SetAllProgramsToFirst(MidiOptionsPanel& panel) { SetAllPrograms(panel, panel.programs[0]); }

// program is passed by value, so handing in the panel's own first entry works while the loop
// overwrites it.
void SetAllPrograms(MidiOptionsPanel& panel, int program) {
  for (int& p : panel.programs) p = program;
}

void SetRandomPrograms(MidiOptionsPanel& panel) {
  for (int& p : panel.programs) p = NextRandom() & 127;
}
