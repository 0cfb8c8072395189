/*
 * Builds a complete WAVE file in memory by appending tags, little-endian numbers and samples in
 * file order. Both public functions call Image, which adds the extra format field and the fact
 * chunk for the drum layout only.
 */
#include "tools/bank/riff.h"

namespace bank {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// PCM, mono, 8 bits: block align 1, bytes per second = rate.
void PutPcmFormat(std::vector<uint8_t>& out, uint32_t rate) {
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, rate);
  Put32(out, rate);
  Put16(out, 1);
  Put16(out, 8);
}

std::vector<uint8_t> Image(const std::vector<uint8_t>& samples, uint32_t rate, bool drum_layout) {
  auto count = static_cast<uint32_t>(samples.size());
  uint32_t pad = count % 2;
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // Counts everything after this field: 4 for WAVE, 24 for the format chunk and 8 for the data
  // header make 36; the drum layout adds 2 and 12. Five samples in it give 50 + 5 + 1 = 56.
  Put32(out, (drum_layout ? 50 : 36) + count + pad);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, drum_layout ? 18 : 16);
  PutPcmFormat(out, rate);
  if (drum_layout) {
    Put16(out, 0);  // cbSize
    PutTag(out, "fact");
    Put32(out, 4);
    Put32(out, count);
  }
  PutTag(out, "data");
  // The chunk size leaves out the pad byte, as RIFF requires.
  Put32(out, count);
  out.insert(out.end(), samples.begin(), samples.end());
  if (pad) out.push_back(128);
  return out;
}

}  // namespace

std::vector<uint8_t> DrumImage(const std::vector<uint8_t>& samples, uint32_t rate) {
  return Image(samples, rate, true);
}

std::vector<uint8_t> CanonicalImage(const std::vector<uint8_t>& samples, uint32_t rate) {
  return Image(samples, rate, false);
}

}  // namespace bank
