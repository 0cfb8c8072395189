// Reading a song file image (the whole file, already in memory) into the song.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "files/file_result.h"

class Song;

// 1, 2 or 3 for the three magics at the start of the image, 0 for anything else.
int SongMagicVersion(std::span<const uint8_t> image);

// The version of an image a song with pools of pool_size records can take whole,
// or 0 when it must be refused: unknown magic, fewer bytes than the header and
// note counts need, a note count above pool_size, a record of length 0, or
// positions that do not strictly increase within a track. Bytes past the last
// track's data are ignored.
int CheckSongImage(std::span<const uint8_t> image, int pool_size);

// Anything past this is beyond what a song file for pools of pool_size records
// can use, so reading a huge file costs no more than the largest song.
size_t LargestSongFile(int pool_size);

// Fills a song that was Reset just before: header, records in pool slots 0..n-1,
// voices, play position and grid. A refused image is CORRUPT (with
// TEXT_FILE_CORRUPT to show) and leaves the song as it was. The result names
// no path.
FileResult LoadSongImage(Song& song, std::span<const uint8_t> image);
