// The ".pvi" file beside the song, read after every load and written after
// every save while the "Auto Load/Save .pvi File" preference (autosave) is on.
// Both stay silent: the song itself was loaded or saved, and its message, if
// any, has been shown.
#pragma once

#include <string>

class Song;

// Reads the song's ".pvi" into its default pans and volumes; false when the
// path has no four-character extension or the file cannot be read. A value is
// taken as its low 8 bits and then held to the range notes can use (pan
// 0..12, volume 0..254), so a damaged file cannot give new notes a pan past
// the right edge or the volume that means "no change". Values the file lacks
// keep what they were.
bool AutoLoadPanVolume(Song& song, const std::string& song_path);
// Writes the song's defaults beside it, atomically; false when the path has no
// four-character extension or the file cannot be written.
bool AutoSavePanVolume(const Song& song, const std::string& song_path);
