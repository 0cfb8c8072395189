// kantiva-cli info SONG.kan [--json]: what a song file holds.
#include <cstdio>
#include <string>
#include <vector>

#include "base/regular_file.h"
#include "cli/command.h"
#include "files/song_file.h"
#include "model/song.h"
#include "shell/file_messages.h"

namespace {

// Loads a song file into the shared song and prints its header and a line per track, as text or as
// JSON. The arguments are checked first, then the song is loaded, and only a successful load lets
// the magic be read from the file and handed with the song to one of the two printers. Both
// printers show the same fields, so a new one belongs in both. These letters are indexed by track
// number: track 0 shows as 1, track 8 as Q.
constexpr char kTrackLetters[] = "12345678QWERTYUI";

// The magic exactly as the file has it, or an empty text when it has none.
std::string FileMagic(const char* path) {
  std::string magic;
  ReadRegularTextFile(path, 6, magic);
  return magic;
}

void PrintText(const Song& song, const std::string& magic) {
  const SongInfo& info = song.info;
  std::printf("magic: %s\nwait: %u\nbeats_per_measure: %u\nsteps_per_beat: %u\n", magic.c_str(),
              info.wait, info.beats_per_measure, info.steps_per_beat);
  std::printf("loop_start: %d\nloop_end: %d\n", info.loop_start, info.loop_end);
  std::printf("track  freq  wave  pipi  records\n");
  for (int t = 0; t < TRACK_COUNT; ++t) {
    const TrackInfo& track = info.tracks[t];
    // The widths 5, 4, 4, 4 and 7 are those of the words in the heading, which keeps the columns
    // in line.
    std::printf("%-5c  %4u  %4u  %4u  %7u\n", kTrackLetters[t], track.freq, track.wave, track.pipi,
                song.CountRecords(t));
  }
}

void PrintJson(const Song& song, const std::string& magic) {
  const SongInfo& info = song.info;
  std::printf("{\"magic\":\"%s\",\"wait\":%u,\"beats_per_measure\":%u,\"steps_per_beat\":%u,",
              magic.c_str(), info.wait, info.beats_per_measure, info.steps_per_beat);
  std::printf("\"loop_start\":%d,\"loop_end\":%d,\"tracks\":[", info.loop_start, info.loop_end);
  for (int t = 0; t < TRACK_COUNT; ++t) {
    const TrackInfo& track = info.tracks[t];
    // The comma goes in front of every track but the first, so none trails before the closing
    // bracket.
    std::printf("%s{\"track\":\"%c\",\"freq\":%u,\"wave\":%u,\"pipi\":%u,\"records\":%u}",
                t ? "," : "", kTrackLetters[t], track.freq, track.wave, track.pipi,
                song.CountRecords(t));
  }
  std::printf("]}\n");
}

int RunInfo(const std::vector<std::string>& args) {
  // True only for exactly two arguments with the option last; any other second argument falls
  // through to the usage text below.
  bool json = args.size() == 2 && args[1] == "--json";
  // "info --json" has no song: the option is not taken for a file's name.
  const bool song_missing = args.empty() || args[0] == "--json";
  if (song_missing || (args.size() == 2 && !json) || args.size() > 2) {
    std::fprintf(stderr, "Usage: kantiva-cli info SONG.kan [--json]\n");
    return 1;
  }
  const char* path = args[0].c_str();
  Song& song = TheSong();
  song.Reset();
  if (!ShowFileResult(Load(song, path))) return 1;
  std::string magic = FileMagic(path);
  if (json) {
    PrintJson(song, magic);
  } else {
    PrintText(song, magic);
  }
  return 0;  // main checks that the output arrived
}

const bool registered = RegisterCliCommand(
    {"info", "SONG.kan [--json]",
     "Print a song file's magic, header and, per track, freq, wave, pipi and record count.",
     RunInfo});

}  // namespace
