/*
 * Turns command-line words into checked values and gives the commands a common way to load a song
 * and report an error. The number parsers store a result only when the whole word is valid, so a
 * refused word leaves the caller's value alone.
 */
#include "cli/playback_args.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/interruption.h"
#include "files/song_file.h"
#include "model/song.h"
#include "shell/file_messages.h"
#include "sound/voices.h"

std::string TakeSongPath(const std::string& word, std::string* song) {
  if (!word.empty() && word[0] == '-') return "unknown option " + word;
  if (!song->empty()) return "more than one song given";
  *song = word;
  return "";
}

bool ParseInteger(const std::string& text, long min, long max, long* value) {
  // strtol itself would skip leading spaces and accept "+5"; this test refuses both.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
    return false;
  char* end = nullptr;
  // strtol reports overflow through errno but does not clear it on success, so an old error has to
  // be wiped first.
  errno = 0;
  long parsed = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < min || parsed > max) return false;
  *value = parsed;
  return true;
}

bool ParsePositiveNumber(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  double parsed = std::strtod(text.c_str(), &end);
  // "inf", "nan" and an overflowing "1e999" fail the isfinite test; a word without digits leaves
  // end at its start and is refused.
  if (*end != '\0' || !std::isfinite(parsed) || parsed <= 0) return false;
  *value = parsed;
  return true;
}

int TrackFromLabel(const std::string& label) {
  // The position is the track number: "1" is 0, "8" is 7, "q" is 8 and "I" is 15.
  static const char TRACK_LETTERS[] = "12345678QWERTYUI";
  if (label.size() != 1) return -1;
  char c = char(std::toupper(static_cast<unsigned char>(label[0])));
  for (int t = 0; t < TRACK_COUNT; ++t) {
    if (TRACK_LETTERS[t] == c) return t;
  }
  return -1;
}

// "1,Q" sets flags 0 and 8. An empty label, as in "1,,2" or "1,", is refused, and flags set before
// a bad label stay set.
bool ParseMuteList(const std::string& list, uint8_t mute[16], std::string* bad_label) {
  size_t start = 0;
  for (;;) {
    size_t comma = list.find(',', start);
    std::string label =
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int track = TrackFromLabel(label);
    if (track < 0) {
      *bad_label = label;
      return false;
    }
    mute[track] = 1;
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

bool LoadSongForPlayback(const char* path) {
  LoadWaveTable();
  Song& song = TheSong();
  song.Reset();
  return ShowFileResult(Load(song, path));
}

int CommandError(const char* command, const std::string& message) {
  // An interruption is reported once, by main, whatever failed because of it.
  if (!InterruptionRequested())
    std::fprintf(stderr, "kantiva-cli %s: %s\n", command, message.c_str());
  return 1;
}
