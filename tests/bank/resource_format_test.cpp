// The embedded resources: lookup by name and the byte layouts the loaders read.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "bank/bank_samples.h"
#include "resources/sound_resources.h"

using namespace banktest;

namespace {

// Tags have no terminating zero, so exactly four bytes are compared; offset + 4 must lie within
// the image.
bool HasTag(std::span<const uint8_t> image, size_t offset, const char* tag) {
  return std::memcmp(image.data() + offset, tag, 4) == 0;
}

// The RIFF header and the 8-bit mono 22050 Hz format record at 20, after a
// "fmt " chunk of `format_bytes`.
void ExpectRiffPcm8Mono22050(std::span<const uint8_t> image, const std::string& name,
                             uint32_t format_bytes) {
  EXPECT_TRUE(HasTag(image, 0, "RIFF")) << name;
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
  EXPECT_EQ(Read32(image, 4), image.size() - 8) << name;
  EXPECT_TRUE(HasTag(image, 8, "WAVE")) << name;
  EXPECT_TRUE(HasTag(image, 12, "fmt ")) << name;
  EXPECT_EQ(Read32(image, 16), format_bytes) << name;
  EXPECT_EQ(Read16(image, 20), 1) << name << " format tag";
  EXPECT_EQ(Read16(image, 22), 1) << name << " channels";
  EXPECT_EQ(Read32(image, 24), 22050u) << name << " rate";
  EXPECT_EQ(Read32(image, 28), 22050u) << name << " bytes per second";
  EXPECT_EQ(Read16(image, 32), 1) << name << " block align";
  EXPECT_EQ(Read16(image, 34), 8) << name << " bits";
}

}  // namespace

TEST(SoundResources, NamesCompareWithoutCase) {
  const char* spellings[] = {"WAVE100",   "wave100", "Wave100", "bass01", "BASS01", "HiClose05",
                             "hiclose05", "metro01", "Metro02", "cat",    "CAT",    "Cat"};
  for (const char* name : spellings) EXPECT_FALSE(FindSoundResource(name).empty()) << name;
}

TEST(SoundResources, UnknownNamesFindNothing) {
  // Near misses of real names: a bare prefix, a number out of range, one character too few or too
  // many. A lookup that compared only beginnings would find some of them.
  const char* names[] = {"",       "Bass",     "Bass09",    "Bass011",
                         "WAVE10", "WAVE1000", "HiClose01", "Snare00"};
  for (const char* name : names) EXPECT_TRUE(FindSoundResource(name).empty()) << name;
  EXPECT_TRUE(FindSoundResource(nullptr).empty());
}

TEST(SoundResources, WaveTableHoldsOneHundredCycles) {
  // 100 waveforms of 256 bytes. WaveSample computes wave * 256 + index from this layout, so its
  // last valid offset is 99 * 256 + 255 = 25599.
  EXPECT_EQ(FindSoundResource("WAVE100").size(), 25600u);
}

TEST(SoundResources, DrumImagesHaveTheFixedLayout) {
  for (const char* name : DRUM_NAMES) {
    auto image = FindSoundResource(name);
    // 58 bytes of headers and at least two samples; the fixed offsets read below rely on it.
    ASSERT_GE(image.size(), 60u) << name;
    // An 18-byte format record starting at 20 ends at 38, where the fact chunk follows. That chunk
    // takes 12 bytes, which puts the data tag at 50, its size at 54 and the samples at 58.
    ExpectRiffPcm8Mono22050(image, name, 18);
    EXPECT_EQ(Read16(image, 36), 0) << name << " cbSize";
    EXPECT_TRUE(HasTag(image, 38, "fact")) << name;
    EXPECT_EQ(Read32(image, 42), 4u) << name;
    EXPECT_TRUE(HasTag(image, 50, "data")) << name;
    uint32_t count = Read32(image, 54);
    EXPECT_EQ(Read32(image, 46), count) << name << " fact sample count";
    // Chunks are padded to an even length and the pad byte is not in the count: 1001 samples make
    // an image of 58 + 1001 + 1 = 1060 bytes.
    EXPECT_EQ(58 + count + count % 2, image.size()) << name;
  }
}

TEST(SoundResources, ClicksAreCanonicalWaves) {
  for (const char* name : {"METRO01", "METRO02"}) {
    auto image = FindSoundResource(name);
    ASSERT_GE(image.size(), 46u) << name;
    // With a 16-byte format record and no fact chunk the data tag moves up to 36 and the samples
    // to 44, so the drum offsets do not fit these images.
    ExpectRiffPcm8Mono22050(image, name, 16);
    EXPECT_TRUE(HasTag(image, 36, "data")) << name;
    uint32_t count = Read32(image, 40);
    EXPECT_EQ(44 + count + count % 2, image.size()) << name;
    EXPECT_LT(count, 0.1 * 22050) << name << " is a click";
    EXPECT_EQ(image[44], 128) << name;
    // Found through the count and not the image's end, where a pad byte may stand.
    EXPECT_EQ(image[44 + count - 1], 128) << name;
  }
}

TEST(SoundResources, AccentedClickIsTheLouder) {
  auto peak = [](const char* name) {
    auto image = FindSoundResource(name);
    int p = 0;
    for (size_t i = 44; i < image.size(); ++i) p = std::max(p, std::abs(image[i] - 128));
    return p;
  };
  // If METRO02 peaks at 80 steps from silence, METRO01 has to exceed 96.
  EXPECT_GT(peak("METRO01"), peak("METRO02") * 1.2);
}

// A player that walks the chunks, as the one-shot player does for "CAT", must
// find the same samples as the drum loader's fixed offsets.
TEST(SoundResources, CatReadsTheSameByChunksAndByFixedOffsets) {
  auto image = FindSoundResource("CAT");
  // Equal pointers show that both spellings lead to the same bytes, not to two copies.
  ASSERT_EQ(image.data(), FindSoundResource("Cat").data());
  // The walk starts after the RIFF tag, the size and the WAVE tag. It goes from 12 over the
  // 18-byte format record to 38, over the 4-byte fact to 50, and finds the samples at 58.
  size_t at = 12, data_at = 0, data_size = 0;
  // A chunk header takes 8 bytes, so the loop stops when no whole header is left.
  while (at + 8 <= image.size()) {
    uint32_t size = Read32(image, at + 4);
    if (HasTag(image, at, "data")) data_at = at + 8, data_size = size;
    at += 8 + size + size % 2;
  }
  // Ending exactly on the size shows that the chunk lengths and padding add up, with no stray
  // bytes behind the last chunk.
  EXPECT_EQ(at, image.size());
  EXPECT_EQ(data_at, 58u);
  EXPECT_EQ(data_size, Read32(image, 54));
  EXPECT_GT(data_size, 0.4 * 22050);
  EXPECT_LT(data_size, 0.7 * 22050);
}
