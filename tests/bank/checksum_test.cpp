// The generator is deterministic: the bank built on this machine must be the
// bank every machine builds. When the sound design changes on purpose, the
// failure message prints the new value to put here.
#include <cinttypes>
#include <cstdio>

#include <gtest/gtest.h>

#include "bank/bank_samples.h"

using namespace banktest;

namespace {

constexpr uint64_t BANK_CHECKSUM = 0x97827e8ccc2b8a3c;

void Hash(uint64_t& h, std::span<const uint8_t> bytes) {
  for (uint8_t b : bytes) {
    h ^= b;
    h *= 0x100000001b3ULL;
  }
}

}  // namespace

TEST(BankChecksum, MatchesTheShippedBank) {
  uint64_t h = 0xcbf29ce484222325ULL;
  Hash(h, Resource("WAVE100"));
  for (const char* name : DRUM_NAMES) Hash(h, Resource(name));
  Hash(h, Resource("METRO01"));
  Hash(h, Resource("METRO02"));
  char text[32];
  std::snprintf(text, sizeof text, "0x%016" PRIx64, h);
  EXPECT_EQ(h, BANK_CHECKSUM) << "the bank's checksum is now " << text;
}
