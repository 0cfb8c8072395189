/*
 * Turns events at absolute ticks into the bytes of a track chunk. Each event first writes its
 * delta from written_tick_ to now_, then its own bytes, which collect in block_ and go to the sink
 * when the block is full. Finish must come last, after the end-of-track event, because it drains
 * the rest and patches the length.
 */
#include "files/smf_writer.h"

#include <algorithm>

namespace {

// A track hands its bytes on in blocks of this size.
constexpr size_t BLOCK_BYTES = size_t(64) << 10;
constexpr uint8_t META = 0xFF;
constexpr uint8_t META_TEXT = 0x01;

}  // namespace

SmfTrackWriter::SmfTrackWriter(SmfSink& sink) : sink_(sink) {
  const uint8_t head[8] = {'M', 'T', 'r', 'k', 0, 0, 0, 0};
  // Taken before the head is put: the length field follows the four letters of "MTrk".
  length_offset_ = sink_.Size() + 4;
  sink_.Put(head, sizeof head);
  block_.reserve(BLOCK_BYTES);
}

void SmfTrackWriter::Put(uint8_t value) {
  block_.push_back(value);
  if (block_.size() >= BLOCK_BYTES) Drain();
}

void SmfTrackWriter::Put(const uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; ++i) Put(data[i]);
}

void SmfTrackWriter::Drain() {
  sink_.Put(block_.data(), block_.size());
  body_length_ += block_.size();
  block_.clear();
}

void SmfTrackWriter::Quantity(uint64_t value) {
  // Ten groups of seven bits hold any 64-bit value. The lowest group is found first but written
  // last, and all others carry the high bit: 200 splits into 0x48 and 1 and is written as 81 48.
  uint8_t groups[10];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count > 1) Put(groups[--count] | 0x80);
  Put(groups[0]);
}

void SmfTrackWriter::Delta() {
  uint64_t delta = uint64_t(now_ - written_tick_);
  // A gap longer than a delta can hold is bridged by empty text events, which
  // nothing plays; like every meta event they end running status.
  while (delta > SMF_MAX_DELTA) {
    Quantity(SMF_MAX_DELTA);
    const uint8_t empty_text[] = {META, META_TEXT, 0};
    Put(empty_text, sizeof empty_text);
    running_status_ = 0;
    delta -= SMF_MAX_DELTA;
  }
  Quantity(delta);
  written_tick_ = now_;
}

void SmfTrackWriter::Event(std::initializer_list<uint8_t> bytes) {
  Delta();
  Put(bytes.begin(), bytes.size());
  running_status_ = *bytes.begin();
}

void SmfTrackWriter::RunningEvent(std::initializer_list<uint8_t> bytes) {
  Delta();
  const uint8_t* data = bytes.begin();
  size_t size = bytes.size();
  // After a meta event running_status_ is 0, which matches no status byte, so the next event
  // writes its status in full.
  if (*data == running_status_) {
    ++data;
    --size;
  }
  Put(data, size);
  running_status_ = *bytes.begin();
}

void SmfTrackWriter::Meta(uint8_t type, std::string_view data) {
  Delta();
  Put(META);
  Put(type);
  Quantity(data.size());
  Put(reinterpret_cast<const uint8_t*>(data.data()), data.size());
  running_status_ = 0;
}

void SmfTrackWriter::Tempo(uint64_t microseconds_per_quarter) {
  // Clamped before the cast, since a value beyond 32 bits would otherwise wrap to a small one.
  uint32_t value = uint32_t(std::min<uint64_t>(microseconds_per_quarter, SMF_MAX_TEMPO));
  const char bytes[3] = {char(value >> 16), char(value >> 8), char(value)};
  Meta(0x51, std::string_view(bytes, sizeof bytes));
}

// The plan of an export (files/midi_export_plan.h) keeps every body far
// below the 32 bits of its length.
void SmfTrackWriter::Finish() {
  Drain();
  sink_.Patch32(length_offset_, uint32_t(body_length_));
}

void WriteHeaderChunk(SmfSink& sink, int format, int tracks, int division) {
  uint8_t bytes[14] = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
  const int fields[3] = {format, tracks, division};
  for (int i = 0; i < 3; ++i) {
    // High byte first: a division of 480 is written as 01 E0.
    bytes[8 + 2 * i] = uint8_t(fields[i] >> 8);
    bytes[9 + 2 * i] = uint8_t(fields[i]);
  }
  sink.Put(bytes, sizeof bytes);
}
