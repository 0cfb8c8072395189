// Rendering without a device: the caller pulls frames from a mixer into
// memory or into a 16-bit stereo WAV file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class Mixer;

// The next `frames` frames of `mixer`, interleaved stereo.
std::vector<int16_t> RenderFrames(Mixer* mixer, size_t frames);

// Writes interleaved 16-bit samples (stereo unless `channels` says otherwise)
// at `rate` as a canonical WAV file, through the atomic writer; false when the
// file cannot be written (or its sizes would not fit the header), with the
// errno in *error when given.
bool WriteWavFile(const char* path, std::span<const int16_t> interleaved, uint32_t rate,
                  uint16_t channels = 2, int* error = nullptr);

// Renders `frames` frames of `mixer` into a WAV file at the mixer's rate.
bool RenderToWavFile(Mixer* mixer, size_t frames, const char* path);
