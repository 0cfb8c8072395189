/*
 * Decodes BMP bytes into a PixelBuffer with the top row first, and encodes such a buffer as a
 * 24-bit file. ParseHeader must run first: it fills a BmpLayout, and the decoding loops rely on
 * its checked sizes, masks and palette extent. DecodeBmp then picks a loop by compression and
 * hands the image over only on success. Reading a file puts a size limit in front of this, and
 * writing builds the whole file in memory first.
 */
#include "view/bmp.h"

#include <sys/stat.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "base/atomic_file.h"
#include "base/regular_file.h"
#include "view/bmp_run_length.h"

namespace {

constexpr uint32_t FILE_HEADER_SIZE = 14;
constexpr uint32_t INFO_HEADER_SIZE = 40;
constexpr uint32_t CORE_HEADER_SIZE = 12;
// The largest file such an image needs: 32-bit pixels behind the largest
// header and palette.
constexpr size_t MAX_FILE_SIZE = size_t(MAX_IMAGE_SIDE) * MAX_IMAGE_SIDE * 4 + 65536;

// Little-endian reads without a bounds check, so callers make sure of the size first. The bytes
// 0x36 0x01 give 0x0136, which is 310.
uint32_t U16(std::span<const uint8_t> b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

constexpr uint32_t COMPRESSION_NONE = 0;
constexpr uint32_t COMPRESSION_RLE8 = 1;
constexpr uint32_t COMPRESSION_RLE4 = 2;
constexpr uint32_t COMPRESSION_BIT_FIELDS = 3;

struct BmpLayout {
  int32_t width = 0;
  int32_t height = 0;  // always positive here
  bool top_down = false;
  uint32_t bits = 0;
  uint32_t compression = COMPRESSION_NONE;
  uint32_t pixel_offset = 0;
  size_t palette_offset = 0;
  // For palettised images ParseHeader leaves this between 1 and 2 to the power of bits.
  uint32_t palette_entries = 0;
  // Three bytes (blue, green, red) behind the 12-byte header, four behind the larger ones.
  uint32_t palette_entry_size = 4;
  uint32_t masks[3] = {0x00ff0000u, 0x0000ff00u, 0x000000ffu};  // red, green, blue
};

// A channel mask must be one run of bits; a channel may also be absent (0).
bool UsableMask(uint32_t mask, uint32_t bits) {
  // Shifting a 32-bit value by 32 is undefined, hence the test of bits first. A 16-bit image may
  // not have mask bits above bit 15.
  if (bits < 32 && mask >> bits) return false;
  if (mask == 0) return true;
  // With its trailing zeros gone, a single run is one less than a power of two and shares no bit
  // with its successor: 0x7c00 becomes 0x1f, and 0x1f & 0x20 is 0. The mask 0x0500 becomes 5, and
  // 5 & 6 is 4, so it is refused.
  const uint32_t run = mask >> std::countr_zero(mask);
  return (run & (run + 1)) == 0;
}

// The channel of value v under mask, widened or narrowed to 8 bits.
uint32_t Channel(uint32_t v, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int width = std::popcount(mask);
  const uint32_t c = (v & mask) >> shift;
  if (width >= 8) return c >> (width - 8);
  const uint32_t top = (1u << width) - 1;
  // Scales so that the largest value gives exactly 255, rounding to the nearest: for five bits top
  // is 31, so 31 gives 255 and 16 gives (4080 + 15) / 31 = 132.
  return (c * 255 + top / 2) / top;
}

// Fills l from the header and checks it against b. On None, both sides are from 1 to
// MAX_IMAGE_SIDE, bits is one of the six depths, and the palette of an image of up to 8 bits lies
// inside b. The pixel offset is only read here; DecodeBmp checks it. After any other result l may
// be half filled.
BmpProblem ParseHeader(std::span<const uint8_t> b, BmpLayout& l) {
  if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') return BmpProblem::NotBmp;
  if (b.size() < FILE_HEADER_SIZE + CORE_HEADER_SIZE) return BmpProblem::Truncated;
  l.pixel_offset = U32(b, 10);
  const uint32_t header_size = U32(b, 14);
  // The 12-byte header has 16-bit sides and no compression or palette count, so those two fields
  // keep their defaults.
  if (header_size == CORE_HEADER_SIZE) {
    l.width = int32_t(U16(b, 18));
    l.height = int32_t(U16(b, 20));
    l.bits = U16(b, 24);
    l.palette_entry_size = 3;
  } else {
    if (header_size < INFO_HEADER_SIZE) return BmpProblem::BadHeader;
    if (b.size() < FILE_HEADER_SIZE + INFO_HEADER_SIZE) return BmpProblem::Truncated;
    l.width = int32_t(U32(b, 18));
    const int32_t h = int32_t(U32(b, 22));
    // This one value has no positive counterpart in 32 bits, so std::abs below would overflow on
    // it.
    if (h == std::numeric_limits<int32_t>::min()) return BmpProblem::TooLarge;
    l.top_down = h < 0;
    l.height = std::abs(h);
    if (U16(b, 26) != 1) return BmpProblem::BadHeader;  // planes
    l.bits = U16(b, 28);
    l.compression = U32(b, 30);
    // Bit fields for 16 and 32 bits, whose masks sit right after the 40
    // header bytes with every header size; run lengths for 8 and 4 bits.
    if (l.compression == COMPRESSION_BIT_FIELDS) {
      if (l.bits != 16 && l.bits != 32) return BmpProblem::UnsupportedCompression;
      // The three masks take up bytes 54 to 65.
      if (b.size() < 66) return BmpProblem::Truncated;
      for (int i = 0; i < 3; ++i) {
        l.masks[i] = U32(b, 54 + 4 * size_t(i));
        if (!UsableMask(l.masks[i], l.bits)) return BmpProblem::BadMasks;
      }
    } else if (l.compression == COMPRESSION_RLE8 || l.compression == COMPRESSION_RLE4) {
      if (l.bits != (l.compression == COMPRESSION_RLE8 ? 8u : 4u)) {
        return BmpProblem::UnsupportedCompression;
      }
    } else if (l.compression != COMPRESSION_NONE) {
      return BmpProblem::UnsupportedCompression;
    } else if (l.bits == 16) {
      l.masks[0] = 0x7c00u;  // five bits a channel
      l.masks[1] = 0x03e0u;
      l.masks[2] = 0x001fu;
    }
    l.palette_entries = U32(b, 46);
  }
  if (l.width > MAX_IMAGE_SIDE || l.height > MAX_IMAGE_SIDE) return BmpProblem::TooLarge;
  // Catches zero sides and a negative width. The height has lost its sign by now, so here only
  // zero can fail.
  if (l.width <= 0 || l.height <= 0) return BmpProblem::BadHeader;
  if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32) {
    return BmpProblem::UnsupportedBits;
  }
  l.palette_offset = FILE_HEADER_SIZE + header_size;
  if (l.bits <= 8) {
    const uint32_t most = 1u << l.bits;
    // A count of 0 means the full palette, and one too large is cut to it: for 4 bits both 0 and
    // 300 become 16. A smaller count stays, so pixels may hold indices past it.
    if (l.palette_entries == 0 || l.palette_entries > most) l.palette_entries = most;
    if (l.palette_offset + size_t(l.palette_entries) * l.palette_entry_size > b.size()) {
      return BmpProblem::Truncated;
    }
  }
  return BmpProblem::None;
}

// Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4
// gives 16 bytes. Never 0 after ParseHeader, so it can be divided by.
size_t RowBytes(const BmpLayout& l) { return (size_t(l.width) * l.bits + 31) / 32 * 4; }

uint32_t PaletteColour(std::span<const uint8_t> b, const BmpLayout& l, uint32_t index) {
  // A palette may be shorter than the bit depth allows, so a pixel can name an entry that is not
  // there. Without this test the read could leave the palette or even the file.
  if (index >= l.palette_entries) return 0xff000000u;
  const size_t at = l.palette_offset + size_t(index) * l.palette_entry_size;
  return Rgb(b[at + 2], b[at + 1], b[at]);
}

// row is one padded file row and b the whole file, which is needed because the palette lies
// outside the pixel data.
uint32_t PixelOf(std::span<const uint8_t> row, std::span<const uint8_t> b, const BmpLayout& l,
                 int32_t x) {
  switch (l.bits) {
    case 32:
    case 16: {
      const size_t at = size_t(x) * (l.bits / 8);
      const uint32_t v = l.bits == 16 ? U16(row, at) : U32(row, at);
      return Rgb(Channel(v, l.masks[0]), Channel(v, l.masks[1]), Channel(v, l.masks[2]));
    }
    case 24: return Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 8: return PaletteColour(b, l, row[x]);
    // The leftmost pixel sits in the high bits: for 4 bits x = 0 is the high nibble and x = 1 the
    // low one. Likewise for 1 bit below, where x = 0 is bit 7.
    case 4: return PaletteColour(b, l, (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0f);
    default: return PaletteColour(b, l, (row[x / 8] >> (7 - x % 8)) & 1);
  }
}

BmpProblem DecodePlainImage(std::span<const uint8_t> data, std::span<const uint8_t> b,
                            const BmpLayout& l, PixelBuffer& image) {
  const size_t row_bytes = RowBytes(l);
  // Counts the complete rows before the image is allocated, so a short file costs no pixel memory.
  // With 12-byte rows, 23 bytes hold one row and are too few for a height of 2.
  if (data.size() / row_bytes < size_t(l.height)) return BmpProblem::Truncated;
  image = PixelBuffer(l.width, l.height);
  for (int32_t y = 0; y < l.height; ++y) {
    // Bottom-up files store the last row first: with a height of 3, image row 0 comes from file
    // row 2.
    const int32_t file_row = l.top_down ? y : l.height - 1 - y;
    const auto row = data.subspan(size_t(file_row) * row_bytes, row_bytes);
    for (int32_t x = 0; x < l.width; ++x) image.At(x, y) = PixelOf(row, b, l, x);
  }
  return BmpProblem::None;
}

BmpProblem DecodeRunLengthImage(std::span<const uint8_t> data, std::span<const uint8_t> b,
                                const BmpLayout& l, PixelBuffer& image) {
  std::vector<uint8_t> indices;
  if (!DecodeRunLength(data, l.bits, l.width, l.height, indices))
    return BmpProblem::DamagedRunLength;
  image = PixelBuffer(l.width, l.height);
  for (int32_t y = 0; y < l.height; ++y) {
    const int32_t file_row = l.top_down ? y : l.height - 1 - y;
    // One byte a pixel and no row padding here, whatever the bit depth, so the stride is the width
    // and not RowBytes.
    const uint8_t* row = indices.data() + size_t(file_row) * size_t(l.width);
    for (int32_t x = 0; x < l.width; ++x) image.At(x, y) = PaletteColour(b, l, row[x]);
  }
  return BmpProblem::None;
}

// Why a file could not be read: a path that names nothing is no problem of
// the image's, the caller falls back without a word.
BmpProblem UnreadableFileProblem(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0)
    return errno == ENOENT ? BmpProblem::Missing : BmpProblem::Unreadable;
  // A regular file that could not be read, for whatever reason, counts as Unreadable.
  return S_ISREG(info.st_mode) ? BmpProblem::Unreadable : BmpProblem::NotRegularFile;
}

void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xffff);
  Put16(v, x >> 16);
}

}  // namespace

bool DecodeBmp(std::span<const uint8_t> bytes, PixelBuffer& out, BmpProblem* problem) {
  PixelBuffer image;
  BmpLayout l;
  BmpProblem found = ParseHeader(bytes, l);
  // subspan below requires an offset no greater than the size. An offset equal to it gives empty
  // data, which the decoders then refuse.
  if (found == BmpProblem::None && l.pixel_offset > bytes.size()) found = BmpProblem::Truncated;
  if (found == BmpProblem::None) {
    const auto data = bytes.subspan(l.pixel_offset);
    const bool run_length = l.compression == COMPRESSION_RLE8 || l.compression == COMPRESSION_RLE4;
    found = run_length ? DecodeRunLengthImage(data, bytes, l, image)
                       : DecodePlainImage(data, bytes, l, image);
  }
  if (problem) *problem = found;
  if (found != BmpProblem::None) return false;
  // The only write to out, so a failure at any step leaves the caller's image as it was.
  out = std::move(image);
  return true;
}

bool ReadBmpFile(const std::string& path, PixelBuffer& out, BmpProblem* problem) {
  std::vector<uint8_t> bytes;
  if (!ReadRegularFile(path.c_str(), MAX_FILE_SIZE, bytes)) {
    if (problem) *problem = UnreadableFileProblem(path);
    return false;
  }
  return DecodeBmp(bytes, out, problem);
}

const char* BmpProblemText(BmpProblem problem) {
  // Without a default label, compilers can warn when a new BmpProblem has no text. The text for
  // TooLarge repeats the value of MAX_IMAGE_SIDE and must change with it.
  switch (problem) {
    case BmpProblem::None: return "nothing is wrong with it";
    case BmpProblem::Missing: return "there is no such file";
    case BmpProblem::NotRegularFile: return "it is not a regular file";
    case BmpProblem::Unreadable: return "it cannot be read";
    case BmpProblem::NotBmp: return "it is not a BMP image";
    case BmpProblem::Truncated: return "the file ends before the image does";
    case BmpProblem::BadHeader: return "its header is damaged";
    case BmpProblem::TooLarge: return "it is wider or taller than 4096 pixels";
    case BmpProblem::UnsupportedBits: return "it has a bit depth other than 1, 4, 8, 16, 24 or 32";
    case BmpProblem::UnsupportedCompression:
      return "its compression is none a skin can use (uncompressed, run lengths of 4 or 8 bits, "
             "bit fields of 16 or 32 bits)";
    case BmpProblem::BadMasks: return "its colour masks are not runs of bits";
    case BmpProblem::DamagedRunLength: return "its run-length data is damaged or cut short";
  }
  return "";
}

std::vector<uint8_t> EncodeBmp(const PixelBuffer& image) {
  // Three bytes a pixel, rounded up to a multiple of 4: a 3 x 2 image has rows of 12 bytes, 24
  // bytes of data and a file of 54 + 24 = 78 bytes.
  const uint32_t row_bytes = (uint32_t(image.width) * 3 + 3) / 4 * 4;
  const uint32_t data_size = row_bytes * uint32_t(image.height);
  const uint32_t offset = FILE_HEADER_SIZE + INFO_HEADER_SIZE;
  std::vector<uint8_t> v;
  v.reserve(offset + data_size);
  v.push_back('B');
  v.push_back('M');
  Put32(v, offset + data_size);
  Put32(v, 0);
  Put32(v, offset);
  Put32(v, INFO_HEADER_SIZE);
  Put32(v, uint32_t(image.width));
  // A positive height declares the rows bottom-up, which is why the loop below starts at the last
  // row.
  Put32(v, uint32_t(image.height));
  Put16(v, 1);
  Put16(v, 24);
  Put32(v, 0);
  Put32(v, data_size);
  Put32(v, 2835);  // 72 dpi
  Put32(v, 2835);
  Put32(v, 0);
  Put32(v, 0);
  for (int32_t y = image.height - 1; y >= 0; --y) {
    for (int32_t x = 0; x < image.width; ++x) {
      const uint32_t p = image.At(x, y);
      // Blue, green, red, from the low byte up; the top byte of the pixel is dropped.
      v.push_back(uint8_t(p));
      v.push_back(uint8_t(p >> 8));
      v.push_back(uint8_t(p >> 16));
    }
    for (uint32_t pad = uint32_t(image.width) * 3; pad < row_bytes; ++pad) v.push_back(0);
  }
  return v;
}

bool WriteBmpFile(const std::string& path, const PixelBuffer& image, int* error) {
  return WriteFileAtomically(path.c_str(), EncodeBmp(image), error);
}
