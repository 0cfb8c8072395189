// The loop comments written into hand-made FLAC and Ogg files in place: the
// headers rewritten, the megabytes of audio after them moved along intact
// (in more than one chunk), and Ogg pages after headers that now take fewer
// pages renumbered and sealed again.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/atomic_file.h"
#include "files/audio_loop_tags.h"
#include "support/scratch_folder.h"

namespace {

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
void Page(std::vector<uint8_t>& out, const std::vector<uint8_t>& packet, uint32_t sequence,
          uint8_t flags) {
  size_t start = out.size();
  out.insert(out.end(), {'O', 'g', 'g', 'S', 0, flags});
  Le(out, sequence >= 3 ? 1000 * sequence : 0, 8);
  Le(out, 77, 4);
  Le(out, sequence, 4);
  Le(out, 0, 4);
  out.push_back(1);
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

std::vector<PageInfo> Pages(std::vector<uint8_t> ogg) {
  std::vector<PageInfo> pages;
  size_t pos = 0;
  while (pos + 27 <= ogg.size()) {
    size_t size = 27 + ogg[pos + 26];
    for (int s = 0; s < ogg[pos + 26]; ++s) size += ogg[pos + 27 + s];
    uint32_t stored = uint32_t(ogg[pos + 22]) | uint32_t(ogg[pos + 23]) << 8 |
                      uint32_t(ogg[pos + 24]) << 16 | uint32_t(ogg[pos + 25]) << 24;
    std::memset(&ogg[pos + 22], 0, 4);
    uint32_t sequence =
        uint32_t(ogg[pos + 18]) | uint32_t(ogg[pos + 19]) << 8 | uint32_t(ogg[pos + 20]) << 16;
    pages.push_back({sequence, Crc(&ogg[pos], size) == stored});
    pos += size;
  }
  return pages;
}

using Tagger = bool (*)(AtomicFileWriter&, uint64_t, uint64_t);

// The file as the tagger leaves it, before it is committed; empty when the
// tagger refused it.
std::vector<uint8_t> TaggedInPlace(const std::vector<uint8_t>& image, Tagger tag) {
  ScratchFolder folder;
  AtomicFileWriter file;
  EXPECT_TRUE(file.Open(folder.File("tagged").c_str()));
  EXPECT_TRUE(file.Write(image.data(), image.size()));
  if (!tag(file, 1920, 7680)) return {};
  struct stat info;
  EXPECT_EQ(fstat(file.Descriptor(), &info), 0);
  std::vector<uint8_t> out(size_t(info.st_size));
  EXPECT_EQ(pread(file.Descriptor(), out.data(), out.size(), 0), ssize_t(out.size()));
  file.Discard();
  return out;
}

// Bytes no header would hold, so a moved chunk in the wrong place shows.
std::vector<uint8_t> Noise(size_t size, uint32_t seed) {
  std::vector<uint8_t> out(size);
  for (uint8_t& b : out) {
    seed = seed * 1664525u + 1013904223u;
    b = uint8_t(seed >> 24);
  }
  return out;
}

constexpr size_t AUDIO_PAGES = 9000;  // with their 200-byte bodies, past one move chunk

TEST(LoopTags, OggCommentsJoinTheHeadersAndLaterPagesAreRenumbered) {
  std::vector<uint8_t> comment =
      Packet(3, std::string("\x04\0\0\0test\x01\0\0\0\x07\0\0\0TITLE=x", 23));
  comment.push_back(1);
  std::vector<uint8_t> ogg;
  Page(ogg, Packet(1, std::string(23, 'i')), 0, 2);
  Page(ogg, comment, 1, 0);
  Page(ogg, Packet(5, std::string(40, 's')), 2, 0);
  std::vector<std::vector<uint8_t>> audio;
  for (uint32_t p = 0; p < AUDIO_PAGES; ++p) {
    audio.push_back(Noise(200, p));
    Page(ogg, audio.back(), 3 + p, p + 1 == AUDIO_PAGES ? 4 : 0);
  }
  ogg = TaggedInPlace(ogg, AddOggLoopComments);
  EXPECT_EQ(ReadOggComments(ogg),
            (std::vector<std::string>{"TITLE=x", "LOOPSTART=1920", "LOOPLENGTH=7680"}));
  std::vector<PageInfo> pages = Pages(ogg);
  ASSERT_EQ(pages.size(), 2 + AUDIO_PAGES);  // the comment and setup headers now share a page
  for (uint32_t i = 0; i < pages.size(); ++i) {
    ASSERT_EQ(pages[i].sequence & 0xffff, i);
    ASSERT_TRUE(pages[i].crc_ok) << "page " << i;
  }
  // Each audio page keeps its body, in order, at the end of the file.
  size_t at = ogg.size();
  for (size_t p = AUDIO_PAGES; p-- > 0;) {
    at -= audio[p].size();
    ASSERT_TRUE(std::equal(audio[p].begin(), audio[p].end(), ogg.begin() + at)) << "page " << p;
    at -= 27 + 1;
  }
}

TEST(LoopTags, FlacGainsACommentBlockAndKeepsItsFrames) {
  std::vector<uint8_t> flac = {'f',  'L', 'a', 'C',
                               0x80, 0,   0,   34};  // STREAMINFO alone, the last block
  const std::vector<uint8_t> streaminfo = Noise(34, 7), frames = Noise(3 << 20, 11);
  flac.insert(flac.end(), streaminfo.begin(), streaminfo.end());
  const size_t head = flac.size();
  flac.insert(flac.end(), frames.begin(), frames.end());
  std::vector<uint8_t> tagged = TaggedInPlace(flac, AddFlacLoopComments);
  EXPECT_EQ(ReadFlacComments(tagged),
            (std::vector<std::string>{"LOOPSTART=1920", "LOOPLENGTH=7680"}));
  ASSERT_GT(tagged.size(), flac.size());
  EXPECT_TRUE(std::equal(streaminfo.begin(), streaminfo.end(), tagged.begin() + 8));
  EXPECT_EQ(tagged[4] & 0x80, 0);  // STREAMINFO is no longer the last block
  EXPECT_TRUE(std::equal(frames.begin(), frames.end(), tagged.end() - long(frames.size())));
  EXPECT_EQ(tagged.size() - frames.size() - head, 4 + 4 + 7 + 4 + 2 * 4 + 14 + 15u);
}

TEST(LoopTags, RefusesWhatIsNotVorbisOrFlac) {
  EXPECT_EQ(TaggedInPlace({'O', 'g', 'g', 'S', 0}, AddOggLoopComments), std::vector<uint8_t>{});
  EXPECT_EQ(TaggedInPlace({'f', 'L', 'a', 'C'}, AddFlacLoopComments), std::vector<uint8_t>{});
  EXPECT_EQ(TaggedInPlace({'R', 'I', 'F', 'F'}, AddFlacLoopComments), std::vector<uint8_t>{});
}

}  // namespace
