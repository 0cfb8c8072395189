// kantiva-cli import: a Standard MIDI File to a song file, with the report of
// what could not be kept.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/playback_args.h"
#include "files/midi_import.h"
#include "files/song_file.h"
#include "model/song.h"
#include "shell/file_messages.h"

namespace {

// Turns a MIDI file into a song file by way of the one shared song. The arguments are parsed in
// full into an ImportArgs before that song is touched; then ImportMidi fills the song and a
// report, the report is printed, and Save writes the result. Each stage that fails ends the
// command with a non-zero code, so a refused import never reaches Save.
constexpr const char* USAGE =
    "IN.mid -o OUT.kan [--steps-per-beat N] [--report] [--octave-as-written-before]";

struct ImportArgs {
  std::string in;
  std::string out;
  bool json_report = false;
  MidiImportOptions options;
};

// Gives back the complaint to print, or an empty text when the arguments are usable; after a
// complaint, parsed may be half filled.
std::string ParseArgs(const std::vector<std::string>& args, ImportArgs& parsed) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    long number = 0;
    if (a == "-o" || a == "--output") {
      if (!has_value) return "-o needs a file name";
      parsed.out = args[++i];
    } else if (a == "--steps-per-beat") {
      // has_value is tested first, so ++i cannot run past the end; it also consumes the number,
      // which would otherwise be taken for the song path on the next turn.
      if (!has_value || !ParseInteger(args[++i], 1, MAX_IMPORT_STEPS_PER_BEAT, &number)) {
        return "--steps-per-beat takes a number from 1 to " +
               std::to_string(MAX_IMPORT_STEPS_PER_BEAT);
      }
      parsed.options.steps_per_beat = int(number);
    } else if (a == "--report") {
      parsed.json_report = true;
    } else if (a == "--octave-as-written-before") {
      parsed.options.octave_as_written_before = true;
    } else if (std::string problem = TakeSongPath(a, &parsed.in); !problem.empty()) {
      // Matched by exact wording: if TakeSongPath's message changes, its own text is shown
      // instead.
      return problem == "more than one song given" ? "more than one MIDI file given" : problem;
    }
  }
  if (parsed.in.empty() || parsed.out.empty())
    return std::string("usage: kantiva-cli import ") + USAGE;
  return "";
}

int RunImport(const std::vector<std::string>& args) {
  ImportArgs parsed;
  if (std::string problem = ParseArgs(args, parsed); !problem.empty())
    return CommandError("import", problem);
  Song& song = TheSong();
  song.Reset();
  MidiImportReport report;
  if (!ShowFileResult(ImportMidi(song, parsed.in.c_str(), parsed.options, report))) return 1;
  // Printed ahead of the save, so the losses are known even when writing fails.
  std::fputs(ImportReportText(report).c_str(), stderr);
  if (parsed.json_report) std::fputs(ImportReportJson(report).c_str(), stdout);
  return ShowFileResult(Save(song, parsed.out.c_str())) ? 0 : 1;
}

const bool registered = RegisterCliCommand(
    {"import", USAGE,
     "Import a Standard MIDI File (format 0 or 1) as a song file. The report of what was kept and what "
     "was dropped, trimmed or not kept goes to stderr; --report prints it as JSON on stdout. "
     "--steps-per-beat sets the grid instead of choosing it from the onsets; "
     "--octave-as-written-before reads files written an octave low, as earlier exports were.",
     RunImport});

}  // namespace
