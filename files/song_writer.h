// Encoding the song as a song file image.
#pragma once

#include <cstdint>
#include <vector>

class Song;
struct SongInfo;
struct SongSnapshot;

// "Kan-03" when a drum track uses drum 12 or above, otherwise "Kan-02".
const char* ChooseSongMagic(const SongInfo& info);

// The whole file: magic, header, and each track's records in list order.
// A save encodes a snapshot of the song, the recovery copy the same way.
std::vector<uint8_t> EncodeSong(const Song& song);
std::vector<uint8_t> EncodeSong(const SongSnapshot& song);
