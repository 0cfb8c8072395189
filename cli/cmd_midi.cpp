// kantiva-cli midi: a song to a Standard MIDI File.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/playback_args.h"
#include "files/midi_export.h"
#include "files/midi_options.h"
#include "model/song.h"
#include "shell/file_messages.h"

namespace {

// Exports a song as a MIDI file. Parsing puts the two paths into the caller's strings but writes
// every other option straight into the shared TheMidiOptions(), which is why these are reset
// before each parse. The song is then loaded, the export is checked for a refusal, and only then
// is the file written.
constexpr const char* USAGE =
    "SONG.kan -o OUT.mid [--repeat N] [--title TEXT] [--author TEXT] [--program TRACK=PROGRAM ...] "
    "[--octave-as-written-before]";
// Counted in bytes, as std::string::size() does; the message in ParseArgs spells the number out
// and has to change with it.
constexpr size_t MAX_TEXT = 250;

// TRACK=PROGRAM with TRACK 1..8 and PROGRAM 0..127.
bool ParseProgram(const std::string& text) {
  // Splits at the first equals sign: "3=40" gives track 3 and program 40, stored at index 2. The
  // test for npos must come first, since npos + 1 wraps to 0 and would pass the whole text as the
  // program.
  size_t equals = text.find('=');
  long track = 0, program = 0;
  if (equals == std::string::npos || !ParseInteger(text.substr(0, equals), 1, 8, &track) ||
      !ParseInteger(text.substr(equals + 1), 0, 127, &program)) {
    return false;
  }
  TheMidiOptions().midi_program[track - 1] = uint8_t(program);
  return true;
}

std::string ParseArgs(const std::vector<std::string>& args, std::string* song, std::string* out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool has_value = i + 1 < args.size();
    long number = 0;
    if (a == "-o" || a == "--output") {
      if (!has_value) return "-o needs a file name";
      *out = args[++i];
    } else if (a == "--repeat") {
      if (!has_value || !ParseInteger(args[++i], 1, 65535, &number))
        return "--repeat takes a number from 1 to 65535";
      TheMidiOptions().midi_repeat = int(number);
    } else if (a == "--title" || a == "--author") {
      if (!has_value) return a + " needs a text";
      std::string text = args[++i];
      // Here a still refers to the option, not to the text ++i moved on to, so the message and the
      // choice of field below go by the option's name.
      if (text.size() > MAX_TEXT) return a + " takes at most 250 characters";
      (a == "--title" ? TheMidiOptions().midi_title : TheMidiOptions().midi_author) = text;
    } else if (a == "--octave-as-written-before") {
      TheMidiOptions().midi_octave_as_written_before = true;
    } else if (a == "--program") {
      if (!has_value || !ParseProgram(args[++i]))
        return "--program takes TRACK=PROGRAM, TRACK 1..8, PROGRAM 0..127";
      // One --program takes several pairs: in "--program 1=5 2=40 song.kan" the loop stops at
      // song.kan, which has no equals sign. A song path that contains one must therefore not
      // directly follow the pairs.
      while (i + 1 < args.size() && args[i + 1].find('=') != std::string::npos &&
             args[i + 1][0] != '-') {
        if (!ParseProgram(args[++i]))
          return "--program takes TRACK=PROGRAM, TRACK 1..8, PROGRAM 0..127";
      }
    } else if (std::string problem = TakeSongPath(a, song); !problem.empty()) {
      return problem;
    }
  }
  if (song->empty() || out->empty()) return std::string("usage: kantiva-cli midi ") + USAGE;
  return "";
}

int RunMidi(const std::vector<std::string>& args) {
  ResetMidiOptions();
  std::string song_path, out;
  std::string problem = ParseArgs(args, &song_path, &out);
  if (!problem.empty()) return CommandError("midi", problem);
  if (!LoadSongForPlayback(song_path.c_str()))
    return CommandError("midi", "cannot load " + song_path);
  // Asked with the same repeat count and path as the export below, so that the answer holds for
  // the file about to be written.
  if (std::string refusal = MidiExportRefusal(TheSong(), TheMidiOptions().midi_repeat, out.c_str());
      !refusal.empty()) {
    return CommandError("midi", refusal);
  }
  return ShowFileResult(ExportMidi(TheSong(), out.c_str(), TheMidiOptions().midi_repeat)) ? 0 : 1;
}

const bool registered = RegisterCliCommand(
    {"midi", USAGE,
     "Export a song as a Standard MIDI File (format 1), the loop unrolled --repeat times; programs "
     "not given come from the tracks' waveforms. Notes are written at the pitch they sound; "
     "--octave-as-written-before writes them an octave lower, as earlier exports did. A file larger "
     "than 2 GiB or than the free space is refused before it is written.",
     RunMidi});

}  // namespace
