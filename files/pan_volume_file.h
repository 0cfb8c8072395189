// The ".pvi" file: the sixteen tracks' default pan and volume as 32 decimal
// numbers, one a line, for track 0 to 15 the pan and then the volume.
#pragma once

#include <array>
#include <string>

constexpr int PAN_VOLUME_NUMBERS = 32;
using PanVolumeNumbers = std::array<int, PAN_VOLUME_NUMBERS>;

// The ".pvi" beside a song: its path with the last four characters replaced
// by ".pvi", only for a path longer than four characters whose fourth
// character from the end is "."; "" for any other path.
std::string AutoPanVolumePath(const std::string& song_path);
// The name the dialog's file chooser proposes: the same replacement, or the
// song's path unchanged.
std::string ProposedPanVolumePath(const std::string& song_path);

// Reads whitespace-separated decimal numbers in the file's order, at most 32;
// `count` is how many were read before the end or the first text that is no
// number. False when the file cannot be opened or is not a regular file,
// *why (when given) then saying which.
bool ReadPanVolumeFile(const std::string& path, PanVolumeNumbers& numbers, int& count,
                       std::string* why = nullptr);
// Writes the 32 numbers, each as "%d" and a line break, through the atomic
// writer: the old file stays whole when the write fails, *why then saying why.
bool WritePanVolumeFile(const std::string& path, const PanVolumeNumbers& numbers,
                        std::string* why = nullptr);
