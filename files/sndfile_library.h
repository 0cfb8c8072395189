// libsndfile, loaded by the first command that writes or reads an audio file
// instead of when the program starts: the library and the codecs it brings
// (FLAC, Vorbis, Opus, MPEG ...) would otherwise be loaded and linked before
// every command, `info` and `midi` included, that never touches audio.
#pragma once

#include <sndfile.h>

#include <string>

struct SndfileLibrary {
  decltype(&sf_open) open;
  decltype(&sf_open_virtual) open_virtual;
  decltype(&sf_close) close;
  decltype(&sf_error) error;
  decltype(&sf_strerror) strerror;
  decltype(&sf_command) command;
  decltype(&sf_set_string) set_string;
  decltype(&sf_writef_short) writef_short;
};

// The library, loaded on the first call from any thread and kept until the
// program ends; null when it is missing or incomplete, with `error` saying why.
const SndfileLibrary* LoadSndfileLibrary(std::string* error);
