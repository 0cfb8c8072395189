/*
 * Pulls frames from a mixer into memory and builds a complete WAV image before handing it to the
 * atomic writer. RenderToWavFile joins the two steps. Numbers after the chunk names pass through
 * Put16 and Put32, which makes them little-endian on any host.
 */
#include "sound/offline_render.h"

#include <cerrno>

#include "base/atomic_file.h"
#include "sound/mixer.h"

namespace {

// The RIFF size field holds 36 + data_bytes, so this limit keeps that sum within 32 bits.
constexpr uint64_t MAX_WAV_DATA_BYTES = 0xFFFFFFFFu - 36;

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xffffu);
  Put16(out, value >> 16);
}

std::vector<uint8_t> WavHeader(uint32_t data_bytes, uint32_t rate, uint16_t channels) {
  constexpr uint32_t bytes_per_sample = 2;
  std::vector<uint8_t> h{'R', 'I', 'F', 'F'};
  Put32(h, 36 + data_bytes);
  h.insert(h.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(h, 16);
  Put16(h, 1);
  Put16(h, channels);
  Put32(h, rate);
  // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400, with 4 bytes per frame in
  // the next field.
  Put32(h, rate * channels * bytes_per_sample);
  Put16(h, channels * bytes_per_sample);
  Put16(h, 8 * bytes_per_sample);
  h.insert(h.end(), {'d', 'a', 't', 'a'});
  Put32(h, data_bytes);
  return h;
}

}  // namespace

std::vector<int16_t> RenderFrames(Mixer* mixer, size_t frames) {
  std::vector<int16_t> out(2 * frames);
  mixer->Render(out.data(), frames);
  return out;
}

bool WriteWavFile(const char* path, std::span<const int16_t> interleaved, uint32_t rate,
                  uint16_t channels, int* error) {
  // The header's sizes are 32-bit; a file they cannot describe is not written.
  if (interleaved.size() * 2 > MAX_WAV_DATA_BYTES) {
    if (error) *error = EFBIG;
    return false;
  }
  std::vector<uint8_t> bytes =
      WavHeader(static_cast<uint32_t>(interleaved.size() * 2), rate, channels);
  bytes.reserve(bytes.size() + interleaved.size() * 2);
  // The cast keeps the two's complement bits, so -2 is stored as FE FF. Two bytes per sample also
  // make the data size even, so the chunk needs no padding.
  for (int16_t value : interleaved) Put16(bytes, static_cast<uint16_t>(value));
  return WriteFileAtomically(path, bytes, error);
}

bool RenderToWavFile(Mixer* mixer, size_t frames, const char* path) {
  return WriteWavFile(path, RenderFrames(mixer, frames), mixer->OutputRate());
}
