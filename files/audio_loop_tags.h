// Loop points in exported audio files, added after libsndfile has written
// them: a "smpl" chunk in WAV, LOOPSTART/LOOPLENGTH comments (in frames) in
// FLAC and Ogg Vorbis, the tags game engines and players look for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/atomic_file.h"

// Appends a "smpl" chunk with one forward loop over [start, start + length)
// to the RIFF WAVE or RF64 file being written and corrects its size. False
// when the loop lies past the chunk's 32-bit frame numbers.
bool AppendWavLoopChunk(AtomicFileWriter& file, uint32_t rate, uint64_t start, uint64_t length);

// Adds the two comments to the FLAC file being written (its VORBIS_COMMENT
// block, made when missing) or the Ogg Vorbis one (its comment header, the
// pages after it renumbered when the headers take other pages). Only the
// headers are read; the audio after them is moved along in place, a chunk at
// a time, so memory stays small however long the file is. False when the
// file is not of that kind or a read or write fails.
bool AddFlacLoopComments(AtomicFileWriter& file, uint64_t start, uint64_t length);
bool AddOggLoopComments(AtomicFileWriter& file, uint64_t start, uint64_t length);

// The comments of a FLAC or Ogg Vorbis image, "KEY=value" each; empty when none
// can be read. For checking files.
std::vector<std::string> ReadFlacComments(const std::vector<uint8_t>& flac);
std::vector<std::string> ReadOggComments(const std::vector<uint8_t>& ogg);
