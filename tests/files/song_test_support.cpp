/*
 * Captures messages and builds song files byte by byte, so that tests can check the program
 * against bytes its own writer did not make. The recorder takes over the message sink when
 * constructed and puts the previous one back when destroyed, so nested recorders must end in
 * reverse order. The fixture connects a recording host to the shared song for the length of one
 * test.
 */
#include "song_test_support.h"

#include <gtest/gtest.h>

#include "base/catalogue.h"

MessageRecorder::MessageRecorder() : previous_(SetMessageSink(this)) {}

MessageRecorder::~MessageRecorder() { SetMessageSink(previous_); }

int MessageRecorder::Show(const void*, std::string_view text, std::string_view caption, unsigned) {
  shown.push_back(std::string(caption) + ": " + std::string(text));
  return MSG_RESULT_OK;
}

std::string MessageRecorder::Expected(int text_id, int caption_id) {
  return std::string(CatalogueText(caption_id)) + ": " + CatalogueText(text_id);
}

std::string MessageRecorder::Expected(int text_id, int caption_id, const std::string& reason) {
  return Expected(text_id, caption_id) + "\n" + reason;
}

namespace {

void Append16(std::vector<uint8_t>& out, unsigned value) {
  out.push_back(value & 0xff);
  out.push_back((value >> 8) & 0xff);
}

void Append32(std::vector<uint8_t>& out, int32_t value) {
  // The shifts work on unsigned bits, so negative values come out as two's complement: -3 gives fd
  // ff ff ff.
  auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back((bits >> shift) & 0xff);
}

}  // namespace

// The header holds every track's count; the records follow track by track, each field in a block
// of its own.
std::vector<uint8_t> SongImage::Bytes() const {
  std::vector<uint8_t> out(magic.begin(), magic.end());
  Append16(out, wait);
  out.push_back(beats);
  out.push_back(steps);
  Append32(out, loop_start);
  Append32(out, loop_end);
  for (const ImageTrack& track : tracks) {
    Append16(out, track.freq);
    out.push_back(track.wave);
    out.push_back(track.pipi);
    Append16(out, static_cast<unsigned>(track.records.size()));
  }
  for (const ImageTrack& track : tracks) {
    for (const TestRecord& r : track.records) Append32(out, r.x);
    for (const TestRecord& r : track.records) out.push_back(r.key);
    for (const TestRecord& r : track.records) out.push_back(r.length);
    for (const TestRecord& r : track.records) out.push_back(r.volume);
    for (const TestRecord& r : track.records) out.push_back(r.pan);
  }
  return out;
}

void SongFileTest::SetUp() {
  song.SetHost(&host);
  song.Reset();
  host = FileTestHost();
}

// The host dies with the fixture, but the song lives on.
void SongFileTest::TearDown() { song.SetHost(nullptr); }
