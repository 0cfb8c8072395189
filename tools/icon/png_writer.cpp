/*
 * Builds a complete PNG in memory, then writes it to disk. WritePng filters the rows, Deflate
 * packs them into a zlib stream through a BitWriter, and Chunk frames each part with its length
 * and checksum. Pixel data is coded either as single bytes or as repeats of the byte before, which
 * pays off because the filter turns flat colour into runs of zeros.
 */
#include "tools/icon/png_writer.h"

#include <array>
#include <cstdio>

namespace {

// The table holds the effect of eight single-bit steps for each byte value. Inverting on entry and
// exit lets a returned value be passed back as crc to continue over more data.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    // Reducing at every byte keeps both sums below 65521, so neither overflows and each fits its
    // 16-bit half of the result.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// Bits fill current_ from bit 0 upwards, and used_ stays between 0 and 7 between calls. Finish
// pads the last byte with zero bits but does not reset the state, so it belongs once, after the
// last symbol.
class BitWriter {
 public:
  void Bits(uint32_t value, int count) {  // least significant bit first
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }
  void Code(uint32_t code, int length) {  // Huffman codes go most significant bit first
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  std::vector<uint8_t> Finish() {
    if (used_) bytes_.push_back(current_);
    return bytes_;
  }

 private:
  void Bit(uint32_t bit) {
    current_ |= static_cast<uint8_t>(bit << used_);
    if (++used_ == 8) {
      bytes_.push_back(current_);
      current_ = 0;
      used_ = 0;
    }
  }
  std::vector<uint8_t> bytes_;
  uint8_t current_ = 0;
  int used_ = 0;
};

// Deflate's fixed code table. Symbols below 256 are plain bytes, 256 ends the block, and 257 to
// 285 stand for repeat lengths.
void Literal(BitWriter& out, uint32_t symbol) {
  if (symbol < 144)
    out.Code(0x30 + symbol, 8);
  else if (symbol < 256)
    out.Code(0x190 + symbol - 144, 9);
  else if (symbol < 280)
    out.Code(symbol - 256, 7);
  else
    out.Code(0xc0 + symbol - 280, 8);
}

// A repeat of the previous byte, `length` 3..258 times.
void RepeatPrevious(BitWriter& out, int length) {
  static const int base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static const int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  // Finds the largest base not above length; a length under 3 would run off the table's start.
  // Length 20 stops at code 12 (base 19), giving symbol 269 and the remainder 1 in two extra bits.
  int code = 28;
  while (base[code] > length) --code;
  Literal(out, 257 + code);
  out.Bits(length - base[code], extra[code]);
  out.Code(0, 5);  // distance 1
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data) {
  BitWriter out;
  out.Bits(1, 1);  // the last block
  out.Bits(1, 2);  // fixed codes
  // A run is compared with the byte already coded before it, so the first byte goes out as a
  // literal. The bytes 7 0 0 0 0 become literal 7, literal 0 and a repeat of 3; shorter runs have
  // no length code.
  for (size_t i = 0; i < data.size();) {
    size_t run = 0;
    while (i > 0 && i + run < data.size() && run < 258 && data[i + run] == data[i - 1]) ++run;
    if (run >= 3) {
      RepeatPrevious(out, static_cast<int>(run));
      i += run;
    } else {
      Literal(out, data[i++]);
    }
  }
  Literal(out, 256);
  // PNG expects zlib framing: two header bytes, the deflate data, then the Adler-32 of the
  // unpacked bytes, high byte first.
  std::vector<uint8_t> stream = {0x78, 0x01};
  const std::vector<uint8_t> body = out.Finish();
  stream.insert(stream.end(), body.begin(), body.end());
  const uint32_t check = Adler32(data);
  for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(uint8_t(check >> shift));
  return stream;
}

void BigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// The length counts the data alone, while the CRC covers the four type letters as well.
void Chunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& data) {
  BigEndian(file, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  file.insert(file.end(), typed.begin(), typed.end());
  BigEndian(file, Crc32(typed.data(), typed.size()));
}

// Each row with the "Sub" filter, so flat colour becomes runs of zeros.
std::vector<uint8_t> FilteredRows(int width, int height, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> rows;
  const size_t stride = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgba.data() + y * stride;
    rows.push_back(1);
    // Subtracts the same channel of the pixel to the left, wrapping modulo 256 (10 - 12 gives
    // 254). The row's first pixel has no neighbour and is stored as it is.
    for (size_t i = 0; i < stride; ++i) rows.push_back(uint8_t(row[i] - (i >= 4 ? row[i - 4] : 0)));
  }
  return rows;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  BigEndian(header, width);
  BigEndian(header, height);
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, not interlaced
  Chunk(file, "IHDR", header);
  Chunk(file, "IDAT", Deflate(FilteredRows(width, height, rgba)));
  Chunk(file, "IEND", {});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // fclose stands first so that the file is closed even after a short write; it also reports
  // errors in data still buffered.
  return std::fclose(f) == 0 && written;
}
