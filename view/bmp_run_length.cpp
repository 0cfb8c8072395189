#include "view/bmp_run_length.h"

#include <algorithm>

namespace {

constexpr uint8_t ESCAPE = 0;
constexpr uint8_t END_OF_LINE = 0;
constexpr uint8_t END_OF_IMAGE = 1;
constexpr uint8_t DELTA = 2;

// Where the next pixel goes; pixels outside the image are dropped.
class IndexWriter {
 public:
  IndexWriter(int32_t width, int32_t height, std::vector<uint8_t>& indices)
      : width_(size_t(width)), height_(size_t(height)), indices_(indices) {
    indices_.assign(width_ * height_, 0);
  }
  void Put(uint8_t index) {
    if (x_ < width_ && row_ < height_) indices_[row_ * width_ + x_] = index;
    ++x_;
  }
  void NextLine() {
    x_ = 0;
    ++row_;
  }
  void Skip(uint8_t right, uint8_t up) {
    x_ += right;
    row_ += up;
  }
  bool PastLastRow() const { return row_ >= height_; }

 private:
  size_t width_, height_;
  size_t x_ = 0, row_ = 0;  // row in file order
  std::vector<uint8_t>& indices_;
};

// Index i of a run: for 4 bits the high nibble first, then the low one.
uint8_t RunIndex(uint8_t value, uint32_t bits, uint32_t i) {
  if (bits == 8) return value;
  return i % 2 ? value & 0x0f : value >> 4;
}

}  // namespace

bool DecodeRunLength(std::span<const uint8_t> stream, uint32_t bits, int32_t width, int32_t height,
                     std::vector<uint8_t>& indices) {
  IndexWriter out(width, height, indices);
  size_t at = 0;
  auto left = [&] { return stream.size() - at; };
  // Every turn takes at least two bytes, so the loop ends with the stream.
  while (!out.PastLastRow()) {
    if (left() < 2) return false;
    const uint8_t count = stream[at], value = stream[at + 1];
    at += 2;
    if (count != ESCAPE) {
      for (uint32_t i = 0; i < count; ++i) out.Put(RunIndex(value, bits, i));
      continue;
    }
    if (value == END_OF_LINE) {
      out.NextLine();
    } else if (value == END_OF_IMAGE) {
      return true;
    } else if (value == DELTA) {
      if (left() < 2) return false;
      out.Skip(stream[at], stream[at + 1]);
      at += 2;
    } else {
      // value indices as they are: bytes for 8 bits, nibbles for 4.
      const size_t bytes = bits == 8 ? value : (size_t(value) + 1) / 2;
      if (left() < bytes) return false;
      for (uint32_t i = 0; i < value; ++i) {
        out.Put(bits == 8 ? stream[at + i] : RunIndex(stream[at + i / 2], bits, i));
      }
      // The padding to an even count may be missing at the very end.
      at += std::min(bytes + bytes % 2, left());
    }
  }
  return true;
}
