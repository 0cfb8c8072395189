// The Ogg comment rewrite on a hand-made stream whose headers sit on pages of
// their own: the pages after them are renumbered and sealed again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "files/audio_loop_tags.h"

namespace {

// Builds a tiny Ogg stream by hand, runs the loop comment rewrite on it and parses the resulting
// pages again. Page seals each page with Crc, and Pages recomputes that checksum independently of
// the code under test. Both sides must treat the checksum field as zero while summing, since it
// lies inside the bytes it covers. The CRC runs from the high bit down, starting at zero with no
// final inversion.
uint32_t Crc(const uint8_t* data, size_t size) {
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    crc ^= uint32_t(data[i]) << 24;
    for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

void Le(std::vector<uint8_t>& out, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// One page holding one whole packet (under 255 bytes).
void Page(std::vector<uint8_t>& out, const std::vector<uint8_t>& packet, uint32_t sequence, uint8_t flags) {
  size_t start = out.size();
  out.insert(out.end(), {'O', 'g', 'g', 'S', 0, flags});
  // Header pages, sequence 0 to 2, carry granule position 0; audio pages get rising ones, 3000 and
  // then 4000.
  Le(out, sequence >= 3 ? 1000 * sequence : 0, 8);
  Le(out, 77, 4);
  Le(out, sequence, 4);
  Le(out, 0, 4);
  out.push_back(1);
  // A single lacing value below 255 both gives the size and ends the packet; 255 would mean that
  // it continues.
  out.push_back(uint8_t(packet.size()));
  out.insert(out.end(), packet.begin(), packet.end());
  uint32_t crc = Crc(out.data() + start, out.size() - start);
  for (int i = 0; i < 4; ++i) out[start + 22 + i] = uint8_t(crc >> (8 * i));
}

std::vector<uint8_t> Packet(uint8_t type, const std::string& rest) {
  std::string bytes = std::string(1, char(type)) + "vorbis" + rest;
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

struct PageInfo {
  uint32_t sequence;
  bool crc_ok;
};

// Takes the stream by value because it zeroes each checksum field before summing.
std::vector<PageInfo> Pages(std::vector<uint8_t> ogg) {
  std::vector<PageInfo> pages;
  size_t pos = 0;
  while (pos + 27 <= ogg.size()) {
    // A page is 27 fixed bytes, one lacing byte per segment, and a body as long as the lacing
    // values added up.
    size_t size = 27 + ogg[pos + 26];
    for (int s = 0; s < ogg[pos + 26]; ++s) size += ogg[pos + 27 + s];
    uint32_t stored = uint32_t(ogg[pos + 22]) | uint32_t(ogg[pos + 23]) << 8 | uint32_t(ogg[pos + 24]) << 16 |
                      uint32_t(ogg[pos + 25]) << 24;
    std::memset(&ogg[pos + 22], 0, 4);
    uint32_t sequence = uint32_t(ogg[pos + 18]) | uint32_t(ogg[pos + 19]) << 8;
    pages.push_back({sequence, Crc(&ogg[pos], size) == stored});
    pos += size;
  }
  return pages;
}

TEST(OggLoopTags, CommentsJoinTheHeadersAndLaterPagesAreRenumbered) {
  // The explicit length keeps the embedded zero bytes: 4 + 4 for the vendor string, 4 for the
  // comment count, 4 + 7 for TITLE=x, 23 in all.
  std::vector<uint8_t> comment = Packet(3, std::string("\x04\0\0\0test\x01\0\0\0\x07\0\0\0TITLE=x", 23));
  // The framing bit that closes a Vorbis comment header.
  comment.push_back(1);
  std::vector<uint8_t> ogg;
  Page(ogg, Packet(1, std::string(23, 'i')), 0, 2);
  Page(ogg, comment, 1, 0);
  Page(ogg, Packet(5, std::string(40, 's')), 2, 0);
  Page(ogg, {1, 2, 3, 4}, 3, 0);
  Page(ogg, {5, 6, 7}, 4, 4);
  ASSERT_TRUE(AddOggLoopComments(ogg, 1920, 7680));
  EXPECT_EQ(ReadOggComments(ogg), (std::vector<std::string>{"TITLE=x", "LOOPSTART=1920", "LOOPLENGTH=7680"}));
  std::vector<PageInfo> pages = Pages(ogg);
  ASSERT_EQ(pages.size(), 4u);  // the comment and setup headers now share a page
  // The audio pages numbered 3 and 4 must now be 2 and 3, and as the checksum covers the number,
  // each needs a new one.
  for (uint32_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].sequence, i);
    EXPECT_TRUE(pages[i].crc_ok) << "page " << i;
  }
}

TEST(OggLoopTags, RefusesWhatIsNotVorbis) {
  // Starts like an Ogg page but is shorter than the 27-byte page header.
  std::vector<uint8_t> junk = {'O', 'g', 'g', 'S', 0};
  EXPECT_FALSE(AddOggLoopComments(junk, 0, 1));
  std::vector<uint8_t> flac = {'f', 'L', 'a', 'C'};
  EXPECT_FALSE(AddFlacLoopComments(flac, 0, 1));
}

}  // namespace
