// The embedded sound bank as the generator writes it: one entry per resource.
#pragma once

#include <cstddef>
#include <cstdint>

struct SoundBankEntry {
  const char* name;
  const uint8_t* data;
  size_t size;
};

extern const SoundBankEntry SOUND_BANK[];
extern const size_t SOUND_BANK_SIZE;
