// The song file as a whole: its magic checked, read into the song, written
// from it. Load and Save tell the song's host (FileLoaded, FileSaved) when
// they succeed; a failure is only reported in the result.
#pragma once

#include "files/file_result.h"

class Song;

// True when the file at path starts with one of the three song file magics.
bool CheckFileMagic(const char* path);
// Reads the file at path into a song that was Reset just before; a file that
// cannot be read or is refused leaves the song as it was.
FileResult Load(Song& song, const char* path);
// Writes the song through the atomic writer: the old file stays on failure.
FileResult Save(Song& song, const char* path);
