/*
 * Decodes format blocks byte by byte, so neither the host's byte order nor the block's alignment
 * matters. Parsing checks only the length; IsPlayablePcm judges the values separately.
 */
#include "sound/pcm_format.h"

namespace {

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

// The remaining fields keep the struct's defaults; at one byte per sample the byte rate equals the
// sample rate.
PcmFormat MonoU8Format(uint32_t samples_per_sec) {
  PcmFormat format;
  format.samples_per_sec = samples_per_sec;
  format.avg_bytes_per_sec = samples_per_sec;
  return format;
}

bool ParsePcmFormat(std::span<const uint8_t> block, PcmFormat* format) {
  if (block.size() < 16) return false;
  const uint8_t* p = block.data();
  format->format_tag = Read16(p);
  format->channels = Read16(p + 2);
  format->samples_per_sec = Read32(p + 4);
  format->avg_bytes_per_sec = Read32(p + 8);
  format->block_align = Read16(p + 12);
  format->bits_per_sample = Read16(p + 14);
  // A 17-byte block counts as short too, because the field occupies bytes 16 and 17.
  format->extra_size = block.size() >= PCM_FORMAT_BLOCK_SIZE ? Read16(p + 16) : 0;
  return true;
}

bool IsPlayablePcm(const PcmFormat& format) {
  return format.format_tag == 1 && format.channels == 1 && format.bits_per_sample == 8 &&
         format.block_align == 1 && format.samples_per_sec > 0;
}
