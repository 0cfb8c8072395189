/*
 * Puts loop points into audio that is already encoded: a chunk at the end of a WAV, comments
 * within the headers of FLAC and Ogg Vorbis. The WAV path appends and then patches a size field.
 * The other two read the head of the file into memory, rebuild it there, shift the rest of the
 * file by the difference in length and write the new head at the start. Ogg takes one more pass
 * when the number of header pages changed, since later pages carry sequence numbers and checksums.
 * A false return can leave the file partly changed.
 */
#include "files/audio_loop_tags.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Low byte first, so 258 in 4 bytes becomes 02 01 00 00. Bits above the requested width are
// dropped without notice, so callers check ranges beforehand where that matters.
void PutLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Walks from the highest byte down. The caller has already checked that `bytes` bytes are
// readable, and 8 is the most the result can hold.
uint64_t GetLe(const uint8_t* p, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

// The second tag is a length and not an end position: a loop over frames 1000 to 1499 gives
// LOOPSTART=1000 and LOOPLENGTH=500.
std::vector<std::string> LoopComments(uint64_t start, uint64_t length) {
  return {"LOOPSTART=" + std::to_string(start), "LOOPLENGTH=" + std::to_string(length)};
}

// A Vorbis comment list: vendor string, count, then the entries; each length
// little-endian 32-bit.
struct CommentList {
  std::string vendor;
  std::vector<std::string> entries;

  // Fills vendor and entries as it goes, so after a false return they may hold part of the list.
  // Since pos never passes size, the `size - pos` tests cannot wrap below zero. Bytes left after
  // the last entry are accepted and show only in *used.
  bool Parse(const uint8_t* p, size_t size, size_t* used) {
    size_t pos = 0;
    auto text = [&](std::string* out) {
      if (size - pos < 4) return false;
      uint64_t n = GetLe(p + pos, 4);
      pos += 4;
      if (size - pos < n) return false;
      out->assign(reinterpret_cast<const char*>(p + pos), size_t(n));
      pos += size_t(n);
      return true;
    };
    if (!text(&vendor) || size - pos < 4) return false;
    uint64_t count = GetLe(p + pos, 4);
    pos += 4;
    // The count is not used to reserve memory: one that is too large simply ends in false at the
    // first entry that does not fit.
    for (uint64_t i = 0; i < count; ++i) {
      std::string entry;
      if (!text(&entry)) return false;
      entries.push_back(std::move(entry));
    }
    *used = pos;
    return true;
  }

  // Writes the layout Parse reads. A vendor "abc" with the single entry "A=1" takes 4 + 3 + 4 + 4
  // + 3 = 18 bytes.
  std::vector<uint8_t> Bytes() const {
    // Sized up front: one allocation, and GCC 12 at -O3 no longer takes the
    // growing vector for a write past its end.
    size_t size = 4 + vendor.size() + 4;
    for (const std::string& e : entries) size += 4 + e.size();
    std::vector<uint8_t> out;
    out.reserve(size);
    PutLe(out, vendor.size(), 4);
    out.insert(out.end(), vendor.begin(), vendor.end());
    PutLe(out, entries.size(), 4);
    for (const std::string& e : entries) {
      PutLe(out, e.size(), 4);
      out.insert(out.end(), e.begin(), e.end());
    }
    return out;
  }
};

// FLAC metadata blocks: a byte of last-flag and type, a 24-bit big-endian length.
struct FlacBlock {
  // The block type alone, without the last-block flag, which depends on position and is set afresh
  // when the blocks are written out.
  uint8_t type;
  std::vector<uint8_t> body;
};
constexpr uint8_t FLAC_VORBIS_COMMENT = 4;

// Splits the image into its metadata blocks and sets *audio_offset to the byte after the last one.
// Success guarantees at least one block, which the insertion of a comment block at index 1 relies
// on.
bool ParseFlac(const std::vector<uint8_t>& flac, std::vector<FlacBlock>* blocks,
               size_t* audio_offset) {
  if (flac.size() < 4 || std::memcmp(flac.data(), "fLaC", 4) != 0) return false;
  size_t pos = 4;
  for (;;) {
    if (flac.size() - pos < 4) return false;
    uint8_t header = flac[pos];
    // The length excludes these 4 header bytes: 00 01 02 means a body of 258 bytes.
    size_t length = size_t(flac[pos + 1]) << 16 | size_t(flac[pos + 2]) << 8 | flac[pos + 3];
    pos += 4;
    if (flac.size() - pos < length) return false;
    blocks->push_back({uint8_t(header & 0x7F), {flac.begin() + pos, flac.begin() + pos + length}});
    pos += length;
    if (header & 0x80) break;
  }
  *audio_offset = pos;
  return !blocks->empty();
}

// Ogg pages: "OggS", version, flags, granule, serial, sequence, CRC, lacing, body.
struct OggPage {
  // Offsets count from the start of the parsed buffer, so a page is meaningful only together with
  // that buffer.
  size_t offset;
  size_t size;
  uint8_t flags;
  uint32_t serial;
  std::vector<uint8_t> lacing;
  size_t body_offset;
};

// Accepts only a buffer made of whole pages from first byte to last; trailing bytes or a cut page
// make it false. Page checksums are not compared.
bool ParseOgg(const std::vector<uint8_t>& ogg, std::vector<OggPage>* pages) {
  size_t pos = 0;
  while (pos < ogg.size()) {
    if (ogg.size() - pos < 27 || std::memcmp(&ogg[pos], "OggS", 4) != 0) return false;
    OggPage page;
    page.offset = pos;
    page.flags = ogg[pos + 5];
    page.serial = uint32_t(GetLe(&ogg[pos + 14], 4));
    uint8_t segments = ogg[pos + 26];
    if (ogg.size() - pos - 27 < segments) return false;
    page.lacing.assign(ogg.begin() + pos + 27, ogg.begin() + pos + 27 + segments);
    size_t body = 0;
    // Each lacing value is the size of one segment, so their sum is the body size, at most 255 *
    // 255 = 65025 bytes.
    for (uint8_t l : page.lacing) body += l;
    page.body_offset = pos + 27 + segments;
    page.size = 27 + segments + body;
    if (ogg.size() - pos < page.size) return false;
    pages->push_back(std::move(page));
    // The page has been moved into the vector by now, so its size is taken from there.
    pos += pages->back().size;
  }
  return !pages->empty();
}

uint32_t OggCrc(const uint8_t* data, size_t size) {
  static uint32_t table[256];
  // Entry 0 of the table is zero even when filled, so entry 1 is the one that tells whether the
  // table has been built.
  if (!table[1]) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      table[i] = r;
    }
  }
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
  return crc;
}

// The checksum covers the whole page with its own field counted as zero, hence the clearing first.
// Any change to a page has to come before this call.
void SealOggPage(uint8_t* page, size_t size) {
  std::memset(page + 22, 0, 4);
  uint32_t crc = OggCrc(page, size);
  for (int i = 0; i < 4; ++i) page[22 + i] = uint8_t(crc >> (8 * i));
}

// The first `count` packets of the stream, and how many pages hold them;
// false unless the last of them ends its page.
bool OggHeaderPackets(const std::vector<uint8_t>& ogg, const std::vector<OggPage>& pages,
                      size_t count, std::vector<std::vector<uint8_t>>* packets,
                      size_t* header_pages) {
  // Kept outside the page loop because a packet may run on into the next page.
  std::vector<uint8_t> packet;
  for (size_t p = 0; p < pages.size(); ++p) {
    size_t pos = pages[p].body_offset;
    for (size_t s = 0; s < pages[p].lacing.size(); ++s) {
      uint8_t l = pages[p].lacing[s];
      packet.insert(packet.end(), ogg.begin() + pos, ogg.begin() + pos + l);
      pos += l;
      // A segment shorter than 255 bytes ends its packet: 300 bytes are laced as 255, 45. A packet
      // of exactly 255 bytes is closed by a segment of 0.
      if (l < 255) {
        packets->push_back(std::move(packet));
        packet.clear();
        if (packets->size() == count) {
          *header_pages = p + 1;
          // The caller replaces header pages whole, so a later packet that began on this page
          // would be lost. The packets stay filled in even when the answer is false, and some
          // callers use only those.
          return s + 1 == pages[p].lacing.size();
        }
      }
    }
  }
  return false;
}

// Pages for whole packets, starting at sequence number `sequence`.
std::vector<uint8_t> OggPagesFor(const std::vector<std::vector<uint8_t>>& packets, uint32_t serial,
                                 uint32_t sequence, uint32_t* pages_made) {
  // Points into the caller's packets, which must stay unchanged until the pages are built.
  struct Segment {
    const uint8_t* data;
    uint8_t size;
    bool ends_packet;
  };
  std::vector<Segment> segments;
  for (const auto& packet : packets) {
    size_t pos = 0;
    for (;;) {
      uint8_t size = uint8_t(std::min<size_t>(255, packet.size() - pos));
      // A packet whose size is a multiple of 255 goes round once more for an empty segment: 510
      // bytes become 255, 255, 0. An empty packet still gets one segment.
      bool ends = size < 255;
      segments.push_back({packet.data() + pos, size, ends});
      pos += size;
      if (ends) break;
    }
  }
  std::vector<uint8_t> out;
  *pages_made = 0;
  bool continued = false;
  for (size_t first = 0; first < segments.size();) {
    // The segment count is a single byte in the page header, so a page takes at most 255 segments
    // and the next one carries on from there.
    size_t last = std::min(segments.size(), first + 255);
    bool packet_ends = false;
    for (size_t s = first; s < last; ++s) packet_ends |= segments[s].ends_packet;
    size_t start = out.size();
    out.insert(out.end(), {'O', 'g', 'g', 'S', 0, uint8_t(continued ? 1 : 0)});
    // Header pages have granule position 0; all bits set marks a page on which no packet ends.
    PutLe(out, packet_ends ? 0 : ~uint64_t(0), 8);
    PutLe(out, serial, 4);
    PutLe(out, sequence + *pages_made, 4);
    PutLe(out, 0, 4);
    out.push_back(uint8_t(last - first));
    for (size_t s = first; s < last; ++s) out.push_back(segments[s].size);
    for (size_t s = first; s < last; ++s)
      out.insert(out.end(), segments[s].data, segments[s].data + segments[s].size);
    // Sealed last, once the lacing and body are in place, since the checksum covers them too.
    SealOggPage(out.data() + start, out.size() - start);
    continued = !segments[last - 1].ends_packet;
    ++*pages_made;
    first = last;
  }
  return out;
}

constexpr uint8_t VORBIS_COMMENT_HEADER[7] = {0x03, 'v', 'o', 'r', 'b', 'i', 's'};

// Checks the packet type and the "vorbis" signature before parsing. The framing bit after the list
// is neither required nor examined here.
bool ParseVorbisCommentPacket(const std::vector<uint8_t>& packet, CommentList* comments) {
  size_t used = 0;
  return packet.size() > 7 && std::memcmp(packet.data(), VORBIS_COMMENT_HEADER, 7) == 0 &&
         comments->Parse(packet.data() + 7, packet.size() - 7, &used);
}

}  // namespace

bool AppendWavLoopChunk(AtomicFileWriter& file, uint32_t rate, uint64_t start, uint64_t length) {
  // The chunk stores the last frame, inclusive, in 32 bits: start 1000 and length 500 give 1499.
  // An empty loop has no last frame and is refused.
  if (length == 0 || start + length - 1 > 0xFFFFFFFFu) return false;
  std::vector<uint8_t> chunk = {'s', 'm', 'p', 'l'};
  // Counts what follows this field: nine 4-byte fields and one 24-byte loop, 36 + 24 = 60. With
  // its 8-byte header the chunk is 68 bytes.
  PutLe(chunk, 60, 4);
  PutLe(chunk, 0, 4);                   // manufacturer
  PutLe(chunk, 0, 4);                   // product
  // Whole nanoseconds, the fraction dropped: 44100 Hz gives 22675. The rate must not be zero.
  PutLe(chunk, 1000000000u / rate, 4);  // nanoseconds per sample
  PutLe(chunk, 60, 4);                  // unity note
  PutLe(chunk, 0, 4);                   // pitch fraction
  PutLe(chunk, 0, 4);                   // SMPTE format
  PutLe(chunk, 0, 4);                   // SMPTE offset
  PutLe(chunk, 1, 4);                   // one loop
  PutLe(chunk, 0, 4);                   // no sampler data
  PutLe(chunk, 0, 4);                   // cue point id
  PutLe(chunk, 0, 4);                   // forward loop
  PutLe(chunk, start, 4);
  PutLe(chunk, start + length - 1, 4);  // the last frame of the loop
  PutLe(chunk, 0, 4);                   // fraction
  PutLe(chunk, 0, 4);                   // loop for ever
  const int fd = file.Descriptor();
  // Just long enough to reach the end of the 64-bit RIFF size that an RF64 file keeps at offset
  // 20.
  uint8_t head[28];
  if (fd < 0 || pread(fd, head, sizeof head, 0) != ssize_t(sizeof head)) return false;
  // RF64 keeps the real sizes in its ds64 chunk; the RIFF field says "see there".
  const bool rf64 = std::memcmp(head, "RF64", 4) == 0 && std::memcmp(head + 12, "ds64", 4) == 0;
  if ((!rf64 && std::memcmp(head, "RIFF", 4) != 0) || std::memcmp(head + 8, "WAVE", 4) != 0)
    return false;
  const off_t end = lseek(fd, 0, SEEK_END);
  // A chunk must start at an even offset, and no padding is added here, so a file of odd length is
  // refused.
  if (end < 12 || end % 2 != 0) return false;
  // The RIFF size leaves out the first 8 bytes of the file: 44044 bytes plus the 68 of the chunk
  // give 44104.
  const uint64_t riff_size = uint64_t(end) + chunk.size() - 8;
  if (!rf64 && riff_size > 0xFFFFFFFFu) return false;
  std::vector<uint8_t> size;
  PutLe(size, riff_size, rf64 ? 8 : 4);
  return file.Seek(uint64_t(end)) && file.Write(chunk.data(), chunk.size()) &&
         file.Seek(rf64 ? 20 : 4) && file.Write(size.data(), size.size());
}

namespace {

// Works on any image that starts at "fLaC" and holds all metadata blocks; whatever follows them is
// copied through. The image is replaced only on success.
bool AddFlacLoopCommentsToImage(std::vector<uint8_t>& flac, uint64_t start, uint64_t length) {
  std::vector<FlacBlock> blocks;
  size_t audio = 0;
  if (!ParseFlac(flac, &blocks, &audio)) return false;
  FlacBlock* comment_block = nullptr;
  for (FlacBlock& b : blocks) {
    if (b.type == FLAC_VORBIS_COMMENT) comment_block = &b;
  }
  CommentList comments;
  if (comment_block) {
    size_t used = 0;
    if (!comments.Parse(comment_block->body.data(), comment_block->body.size(), &used))
      return false;
  } else {
    comments.vendor = "Kantiva";
    // Goes second because STREAMINFO has to stay the first block. The insertion may move the
    // blocks in memory, so the pointer is taken afterwards.
    blocks.insert(blocks.begin() + 1, FlacBlock{FLAC_VORBIS_COMMENT, {}});
    comment_block = &blocks[1];
  }
  // Entries are added at the end; loop tags already in the list stay there.
  for (std::string& c : LoopComments(start, length)) comments.entries.push_back(std::move(c));
  comment_block->body = comments.Bytes();
  // The block header has only 24 bits for the length, and a larger body would be written with a
  // wrong one.
  if (comment_block->body.size() > 0xFFFFFF) return false;
  std::vector<uint8_t> out = {'f', 'L', 'a', 'C'};
  for (size_t i = 0; i < blocks.size(); ++i) {
    size_t n = blocks[i].body.size();
    // Only the final block gets the last-block flag, wherever the flag was before.
    out.push_back(uint8_t(blocks[i].type | (i + 1 == blocks.size() ? 0x80 : 0)));
    out.insert(out.end(), {uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    out.insert(out.end(), blocks[i].body.begin(), blocks[i].body.end());
  }
  out.insert(out.end(), flac.begin() + audio, flac.end());
  flac = std::move(out);
  return true;
}

// The pages after the headers move their sequence numbers by *renumbered.
bool AddOggLoopCommentsToImage(std::vector<uint8_t>& ogg, uint64_t start, uint64_t length,
                               int64_t* renumbered) {
  std::vector<OggPage> pages;
  std::vector<std::vector<uint8_t>> packets;
  size_t header_pages = 0;
  if (!ParseOgg(ogg, &pages) || !OggHeaderPackets(ogg, pages, 3, &packets, &header_pages))
    return false;
  // The identification header must have its page to itself.
  if (pages[0].lacing.size() != 1 || header_pages < 2) return false;
  CommentList comments;
  if (!ParseVorbisCommentPacket(packets[1], &comments)) return false;
  for (std::string& c : LoopComments(start, length)) comments.entries.push_back(std::move(c));
  std::vector<uint8_t> packet(VORBIS_COMMENT_HEADER, VORBIS_COMMENT_HEADER + 7);
  std::vector<uint8_t> body = comments.Bytes();
  packet.insert(packet.end(), body.begin(), body.end());
  packet.push_back(0x01);  // framing bit
  packets[1] = std::move(packet);

  uint32_t serial = pages[0].serial;
  uint32_t made = 0;
  // The first page is kept byte for byte as sequence number 0, so the new pages start at 1. The
  // comment and setup packets are laid out together and may share a page.
  std::vector<uint8_t> headers = OggPagesFor({packets[1], packets[2]}, serial, 1, &made);
  std::vector<uint8_t> out(ogg.begin(), ogg.begin() + pages[0].size);
  out.insert(out.end(), headers.begin(), headers.end());
  // The first page is in neither count. If the two packets filled one page and now need two,
  // header_pages is 2, made is 2 and the shift is 1.
  int64_t shift = int64_t(made) - int64_t(header_pages - 1);
  *renumbered = shift;
  for (size_t p = header_pages; p < pages.size(); ++p) {
    size_t at = out.size();
    out.insert(out.end(), ogg.begin() + pages[p].offset,
               ogg.begin() + pages[p].offset + pages[p].size);
    if (shift != 0) {
      // A negative shift works through unsigned wrap-around: 5 plus -1, cut to 32 bits, is 4.
      uint32_t sequence = uint32_t(GetLe(&out[at + 18], 4) + shift);
      for (int i = 0; i < 4; ++i) out[at + 18 + i] = uint8_t(sequence >> (8 * i));
      SealOggPage(out.data() + at, pages[p].size);
    }
  }
  ogg = std::move(out);
  return true;
}

// The file is changed where it lies: only its headers are read; what follows
// them moves by the bytes the headers gained or lost, a chunk at a time, so
// an hour of audio needs no more memory than a few seconds of it.
constexpr size_t MOVE_CHUNK_BYTES = size_t(1) << 20;
// Headers are a few kilobytes; past this the file is not one we wrote.
constexpr uint64_t MAX_HEADER_BYTES = uint64_t(16) << 20;
// The fixed part of a page header, before the lacing values; its last byte is their count.
constexpr size_t OGG_PAGE_HEADER_BYTES = 27;

// Either fills the whole range or fails: short reads are continued, interrupted ones repeated, and
// reaching the end of the file early is a failure.
bool ReadAt(int fd, uint64_t offset, uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t got = pread(fd, data, size, off_t(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    data += got;
    offset += uint64_t(got);
    size -= size_t(got);
  }
  return true;
}

// Appends `size` bytes read at the end of `head` so far.
bool ReadMore(int fd, std::vector<uint8_t>& head, size_t size) {
  // Checked before the buffer grows, so a damaged length cannot ask for more memory than the
  // limit.
  if (head.size() + size > MAX_HEADER_BYTES) return false;
  size_t at = head.size();
  head.resize(at + size);
  // The head starts at offset 0 of the file and has no gaps, so its size so far is also the next
  // file offset.
  return ReadAt(fd, at, head.data() + at, size);
}

bool FileSize(int fd, uint64_t* size) {
  struct stat info;
  if (fstat(fd, &info) != 0) return false;
  *size = uint64_t(info.st_size);
  return true;
}

// Moves everything from `from` to the end of the file by `shift` bytes,
// starting at the end that makes room; a file that shrinks is cut short.
bool MoveTail(AtomicFileWriter& file, uint64_t from, int64_t shift) {
  // A negative shift must not exceed `from`, or the first chunk would land before the start of the
  // file. ReplaceHead keeps to this, as its new head has no negative size.
  const int fd = file.Descriptor();
  uint64_t size = 0;
  if (shift == 0) return true;
  if (!FileSize(fd, &size) || from > size) return false;
  std::vector<uint8_t> chunk(MOVE_CHUNK_BYTES);
  const uint64_t tail = size - from;
  // Source and target overlap whenever the shift is smaller than the tail. Each chunk is read
  // whole before it is written, and the order makes it land only on its own old place, on bytes
  // already moved, or outside the old tail.
  for (uint64_t moved = 0; moved < tail;) {
    const size_t n = size_t(std::min<uint64_t>(chunk.size(), tail - moved));
    // Growing, the last chunk goes first; shrinking, the first.
    const uint64_t at = shift > 0 ? size - moved - n : from + moved;
    if (!ReadAt(fd, at, chunk.data(), n) || !file.Seek(uint64_t(int64_t(at) + shift)) ||
        !file.Write(chunk.data(), n)) {
      return false;
    }
    moved += n;
  }
  // Growing, the writes have already extended the file; shrinking, the old last bytes are still
  // there and must be cut off.
  return shift > 0 || ftruncate(fd, off_t(int64_t(size) + shift)) == 0;
}

// The first `old_size` bytes of the file replaced by `head`.
bool ReplaceHead(AtomicFileWriter& file, uint64_t old_size, const std::vector<uint8_t>& head) {
  // The tail has to move first: a longer head written at once would overwrite the start of the
  // audio.
  return MoveTail(file, old_size, int64_t(head.size()) - int64_t(old_size)) && file.Seek(0) &&
         file.Write(head.data(), head.size());
}

// "fLaC" and every metadata block, up to the first audio frame.
bool ReadFlacHead(int fd, std::vector<uint8_t>* head) {
  // Expects an empty head, as reading begins at the file offset equal to its size.
  if (!ReadMore(fd, *head, 4) || std::memcmp(head->data(), "fLaC", 4) != 0) return false;
  for (;;) {
    size_t at = head->size();
    if (!ReadMore(fd, *head, 4)) return false;
    const uint8_t* h = head->data() + at;
    // Copied out now because the next ReadMore may reallocate the buffer and leave h dangling.
    const bool last = h[0] & 0x80;
    if (!ReadMore(fd, *head, size_t(h[1]) << 16 | size_t(h[2]) << 8 | h[3])) return false;
    if (last) return true;
  }
}

// The pages that hold the three Vorbis headers.
bool ReadOggHeadPages(int fd, std::vector<uint8_t>* head) {
  for (;;) {
    size_t at = head->size();
    if (!ReadMore(fd, *head, OGG_PAGE_HEADER_BYTES) ||
        std::memcmp(head->data() + at, "OggS", 4) != 0)
      return false;
    const uint8_t segments = (*head)[at + 26];
    if (!ReadMore(fd, *head, segments)) return false;
    size_t body = 0;
    for (size_t s = 0; s < segments; ++s) body += (*head)[at + OGG_PAGE_HEADER_BYTES + s];
    if (!ReadMore(fd, *head, body)) return false;
    std::vector<OggPage> pages;
    std::vector<std::vector<uint8_t>> packets;
    size_t header_pages = 0;
    if (!ParseOgg(*head, &pages)) return false;
    // The result is ignored on purpose: only the number of packets decides whether to read another
    // page. A third header that does not end its page is turned down later, by
    // AddOggLoopCommentsToImage.
    OggHeaderPackets(*head, pages, 3, &packets, &header_pages);
    if (packets.size() == 3) return true;
  }
}

// Every page from `from` to the end gets its sequence number moved by
// `renumbered` and its checksum made again.
bool RenumberPages(AtomicFileWriter& file, uint64_t from, int64_t renumbered) {
  const int fd = file.Descriptor();
  uint64_t size = 0;
  if (!FileSize(fd, &size)) return false;
  // Holds one page at a time, at most 27 + 255 + 65025 bytes, and is reused for the next.
  std::vector<uint8_t> page;
  for (uint64_t at = from; at < size;) {
    page.resize(OGG_PAGE_HEADER_BYTES);
    if (!ReadAt(fd, at, page.data(), page.size()) || std::memcmp(page.data(), "OggS", 4) != 0)
      return false;
    const uint8_t segments = page[26];
    page.resize(OGG_PAGE_HEADER_BYTES + segments);
    if (!ReadAt(fd, at + OGG_PAGE_HEADER_BYTES, page.data() + OGG_PAGE_HEADER_BYTES, segments))
      return false;
    size_t body = 0;
    for (size_t s = 0; s < segments; ++s) body += page[OGG_PAGE_HEADER_BYTES + s];
    const size_t head = page.size();
    page.resize(head + body);
    if (!ReadAt(fd, at + head, page.data() + head, body)) return false;
    uint32_t sequence = uint32_t(GetLe(&page[18], 4) + uint64_t(renumbered));
    for (int i = 0; i < 4; ++i) page[18 + i] = uint8_t(sequence >> (8 * i));
    // The sequence number lies inside the checksummed bytes, so the page is sealed after the
    // change. Its size stays the same and it can be written back in place.
    SealOggPage(page.data(), page.size());
    if (!file.Seek(at) || !file.Write(page.data(), page.size())) return false;
    at += page.size();
  }
  return true;
}

}  // namespace

bool AddFlacLoopComments(AtomicFileWriter& file, uint64_t start, uint64_t length) {
  std::vector<uint8_t> head;
  if (file.Descriptor() < 0 || !ReadFlacHead(file.Descriptor(), &head)) return false;
  // Taken before the head is rebuilt, because the old size tells where the audio begins in the
  // file.
  const uint64_t old_size = head.size();
  return AddFlacLoopCommentsToImage(head, start, length) && ReplaceHead(file, old_size, head);
}

bool AddOggLoopComments(AtomicFileWriter& file, uint64_t start, uint64_t length) {
  std::vector<uint8_t> head;
  int64_t renumbered = 0;
  if (file.Descriptor() < 0 || !ReadOggHeadPages(file.Descriptor(), &head)) return false;
  const uint64_t old_size = head.size();
  // The order matters: after ReplaceHead the first audio page lies at the new head size, which is
  // where renumbering starts.
  return AddOggLoopCommentsToImage(head, start, length, &renumbered) &&
         ReplaceHead(file, old_size, head) &&
         (renumbered == 0 || RenumberPages(file, head.size(), renumbered));
}

std::vector<std::string> ReadFlacComments(const std::vector<uint8_t>& flac) {
  std::vector<FlacBlock> blocks;
  size_t audio = 0;
  if (!ParseFlac(flac, &blocks, &audio)) return {};
  for (const FlacBlock& b : blocks) {
    CommentList comments;
    size_t used = 0;
    // The first comment block that parses wins; one that does not is passed over.
    if (b.type == FLAC_VORBIS_COMMENT && comments.Parse(b.body.data(), b.body.size(), &used)) {
      return comments.entries;
    }
  }
  return {};
}

std::vector<std::string> ReadOggComments(const std::vector<uint8_t>& ogg) {
  std::vector<OggPage> pages;
  std::vector<std::vector<uint8_t>> packets;
  size_t header_pages = 0;
  if (!ParseOgg(ogg, &pages)) return {};
  // The result is not needed: the comments are in the second packet, so two packets are enough
  // even if the third is missing or shares its page.
  OggHeaderPackets(ogg, pages, 3, &packets, &header_pages);
  CommentList comments;
  if (packets.size() < 2 || !ParseVorbisCommentPacket(packets[1], &comments)) return {};
  return comments.entries;
}
