// kantiva-cli render: a song to WAV, FLAC or Ogg Vorbis through the playback engine.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/playback_args.h"
#include "files/audio_export.h"
#include "model/song.h"
#include "sound/sound_device.h"
#include "sound/voices.h"

namespace {

constexpr const char* USAGE =
    "SONG.kan -o OUT.wav|.flac|.ogg [--passes N] [--fade SECONDS] [--loop] [--rate 44100|48000] "
    "[--mute 1,2,Q,...] [--max-hours H] [--force] [--progress]";

// Filled by ParseArgs and read by RunRender. passes_given records that --passes appeared at all,
// which lets --loop refuse even an explicit "--passes 1".
struct RenderArgs {
  std::string song;
  std::string out;
  AudioFileType type = AudioFileType::WAV;
  AudioRenderOptions options;
  bool passes_given = false;
  long rate = 48000;
  uint8_t mute[TRACK_COUNT] = {};
  bool progress_lines = false;
};

// Redraws one terminal line in place: "\r" returns to its start and no newline follows. The
// context points to the last percent drawn, so repeated calls within the same percent print
// nothing.
void DrawProgress(double done, void* context) {
  int& last = *static_cast<int*>(context);
  int percent = int(done * 100);
  if (percent == last) return;
  last = percent;
  constexpr int WIDTH = 40;
  // Integer division rounds down: 50% gives 20 of 40 marks, 99% gives 39, and only 100% fills the
  // bar.
  int filled = percent * WIDTH / 100;
  std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(size_t(filled), '#').c_str(),
               std::string(size_t(WIDTH - filled), ' ').c_str(), percent);
  std::fflush(stderr);
}

// For a program that drives the render: each new whole percent on a line of its own.
void PrintProgressLine(double done, void* context) {
  int& last = *static_cast<int*>(context);
  int percent = int(done * 100);
  if (percent == last) return;
  last = percent;
  // The export job's PercentOfLine reads exactly this form, digits and "%" alone on a line, so the
  // two must change together.
  std::fprintf(stderr, "%d%%\n", percent);
  std::fflush(stderr);
}

// An empty message when the arguments are good.
std::string ParseArgs(const std::vector<std::string>& args, RenderArgs* r) {
  // An option with a value takes the next word through ++i, which keeps the loop from reading that
  // value as an option or a song.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool has_value = i + 1 < args.size();
    long number = 0;
    if (a == "-o" || a == "--output") {
      if (!has_value) return "-o needs a file name";
      r->out = args[++i];
    } else if (a == "--passes") {
      // has_value is tested first, so args[++i] is never evaluated past the last word. The other
      // options with a value rely on the same order.
      if (!has_value || !ParseInteger(args[++i], 1, 65535, &number))
        return "--passes takes a number from 1 to 65535";
      r->options.passes = int(number);
      r->passes_given = true;
    } else if (a == "--fade") {
      if (!has_value || !ParsePositiveNumber(args[++i], &r->options.fade_seconds)) {
        return "--fade takes a number of seconds above 0";
      }
    } else if (a == "--progress") {
      r->progress_lines = true;
    } else if (a == "--max-hours") {
      double hours = 0;
      if (!has_value || !ParsePositiveNumber(args[++i], &hours))
        return "--max-hours takes a number of hours above 0";
      r->options.max_seconds = hours * 3600;
    } else if (a == "--force") {
      r->options.ignore_free_space = true;
    } else if (a == "--loop") {
      r->options.loop = true;
    } else if (a == "--rate") {
      // The range alone would let 45000 through, hence the test for the two exact rates.
      if (!has_value || !ParseInteger(args[++i], 44100, 48000, &number) ||
          (number != 44100 && number != 48000)) {
        return "--rate is 44100 or 48000";
      }
      r->rate = number;
    } else if (a == "--mute") {
      std::string bad;
      // When the value is absent altogether, bad stays empty and the message ends in ''.
      if (!has_value || !ParseMuteList(args[++i], r->mute, &bad)) {
        return "--mute takes track labels 1..8 and Q..I separated by commas, not '" + bad + "'";
      }
    } else if (std::string problem = TakeSongPath(a, &r->song); !problem.empty()) {
      // Reached only by words that matched no option above; one that begins with "-" is refused as
      // unknown, and so is a second song.
      return problem;
    }
  }
  // Requirements that span several options are tested after the loop, so the options can come in
  // any order.
  if (r->song.empty() || r->out.empty()) return std::string("usage: kantiva-cli render ") + USAGE;
  if (!AudioFileTypeFromPath(r->out, &r->type)) return "the output must end in .wav, .flac or .ogg";
  if (r->options.loop && (r->passes_given || r->options.fade_seconds > 0)) {
    return "--loop writes the loop once and cannot take --passes or --fade";
  }
  return "";
}

int RunRender(const std::vector<std::string>& args) {
  RenderArgs r;
  std::string problem = ParseArgs(args, &r);
  if (!problem.empty()) return CommandError("render", problem);
  // The sound side is set up at the chosen rate before the song loads. From here on each way out
  // has to pass SoundShutdown.
  SoundInitOffline(uint32_t(r.rate));
  if (!LoadSongForPlayback(r.song.c_str())) {
    SoundShutdown();
    return CommandError("render", "cannot load " + r.song);
  }
  Song& song = TheSong();
  // Every flag is assigned, not just those named by --mute, so the command line alone decides
  // which tracks are silent.
  for (int t = 0; t < TRACK_COUNT; ++t) song.mute[t] = r.mute[t];
  // A wait of 0 is refused before the export starts, because such a song would never reach its
  // end.
  if (song.info.wait == 0) {
    SoundShutdown();
    return CommandError("render", "the song's wait is 0, so it never advances");
  }
  // A negative loop start gets its own message, since a range such as -4 to 16 does end after its
  // start and the other text would mislead.
  if (r.options.loop && (!SongHasLoopRange() || song.info.loop_start < 0)) {
    SoundShutdown();
    return CommandError(
        "render",
        song.info.loop_start < 0
            ? "--loop needs a loop range from step 0 on: the song's loop starts before it"
            : "--loop needs a loop range: the song's loop end is not after its loop start");
  }
  // A program that drives the render has no --force to offer its user.
  r.options.free_space_hint = r.progress_lines ? "choose another folder or make room on that disk"
                                               : "--force renders it anyway";
  // No real percent equals -1, so the first call prints even at 0%.
  int last_percent = -1;
  // The bar is drawn only on a terminal; in a log file its "\r" redraws would pile up. --progress
  // works wherever stderr leads.
  bool show_progress = !r.progress_lines && ::isatty(STDERR_FILENO);
  if (show_progress || r.progress_lines) {
    r.options.progress = r.progress_lines ? PrintProgressLine : DrawProgress;
    r.options.progress_context = &last_percent;
  }
  std::string error;
  bool ok = ExportAudio(r.out.c_str(), r.type, r.options, &error);
  // The bar leaves the cursor on its own line, so this newline keeps a following error message
  // from being written over it.
  if (show_progress) std::fprintf(stderr, "\n");
  SoundShutdown();
  if (!ok) return CommandError("render", error);
  if (r.progress_lines) {
    // The driving program learns the length from the finished file itself.
    double seconds = 0;
    if (!AudioFileSeconds(r.out.c_str(), &seconds)) {
      return CommandError("render", "the finished file " + r.out + " could not be read back");
    }
    // Printed only once the file has been read back. The export job treats a clean exit without
    // this line as a failure, and its LengthOfLine expects the form "length 12.500".
    std::fprintf(stderr, "length %.3f\n", seconds);
  }
  return 0;
}

const bool registered = RegisterCliCommand(
    {"render", USAGE,
     "Render a song to an audio file: step 0 to the loop end, the loop again per further pass, then "
     "the last notes ring out (or fade); --loop writes intro and loop once with the loop marked. A render longer than --max-hours (24) "
     "is refused before it starts, and so is a file that may not fit its disk (unless --force).",
     RunRender});

}  // namespace
