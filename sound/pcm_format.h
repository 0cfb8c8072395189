// The PCM format record a sound buffer is created with: the 18-byte
// WAVEFORMATEX layout the drum images carry, little-endian.
#pragma once

#include <cstdint>
#include <span>

struct PcmFormat {
  uint16_t format_tag = 1;  // 1 = PCM
  uint16_t channels = 1;
  uint32_t samples_per_sec = 22050;
  uint32_t avg_bytes_per_sec = 22050;
  uint16_t block_align = 1;
  uint16_t bits_per_sample = 8;
  uint16_t extra_size = 0;
};

constexpr size_t PCM_FORMAT_BLOCK_SIZE = 18;

// 8-bit unsigned mono PCM at the given rate.
PcmFormat MonoU8Format(uint32_t samples_per_sec);

// Reads an 18-byte format block; a shorter span gives the 16-byte record with
// extra_size 0. False when fewer than 16 bytes are given.
bool ParsePcmFormat(std::span<const uint8_t> block, PcmFormat* format);

// The mixer plays 8-bit unsigned mono PCM only.
bool IsPlayablePcm(const PcmFormat& format);
