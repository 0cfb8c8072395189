// Argument and error helpers shared by the commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A word that is no known option: the song's path, taken into `song`. ""
// when taken, else why the word is refused (an unknown option, a second song).
std::string TakeSongPath(const std::string& word, std::string* song);
// A whole decimal number in [min, max].
bool ParseInteger(const std::string& text, long min, long max, long* value);
// A finite decimal number above 0 (seconds, hours).
bool ParsePositiveNumber(const std::string& text, double* value);
// A track label "1".."8" or "Q".."I" (either case) to its number, -1 when none.
int TrackFromLabel(const std::string& label);
// "1,2,Q": each named track's mute flag set; false with the offending label.
bool ParseMuteList(const std::string& list, uint8_t mute[16], std::string* bad_label);
// The voices' wave table, a fresh song, then the file; the song shows its own
// message when it refuses the file.
bool LoadSongForPlayback(const char* path);
// Prints "kantiva-cli COMMAND: message" on stderr (nothing once interrupted:
// main says so) and gives exit code 1.
int CommandError(const char* command, const std::string& message);
