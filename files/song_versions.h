// Rolling versions: before a save replaces a song file, the file it replaces
// is kept in a folder of versions as number 1, the older ones move up by one,
// and numbers above the limit go.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The highest number kept; a larger limit is taken as this one.
constexpr int SONG_VERSIONS_HIGHEST = 99;

// "<name without .kan>-<6 hex digits of the full path>.<n>.kan": the digits
// keep apart songs of the same name in different folders.
std::string SongVersionPath(const std::string& folder, const std::string& song_path, int n);
// Keeps the file at song_path when it exists and differs from new_image;
// limit 0 keeps nothing. False when a version could not be written.
bool KeepSongVersion(const std::string& folder, const std::string& song_path, int limit,
                     std::span<const uint8_t> new_image);
