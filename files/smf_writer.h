// Byte-level building blocks of a Standard MIDI File. A track is written as it
// is made: its events are placed at absolute ticks, the writer turns them into
// variable-length deltas and hands its bytes to a sink in blocks, so a track
// of any length needs only a block of memory.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "files/smf_sink.h"

// The longest delta the standard allows: four bytes of seven bits.
constexpr uint64_t SMF_MAX_DELTA = 0x0FFFFFFF;
constexpr uint32_t SMF_MAX_TEMPO = 0xFFFFFF;

class SmfTrackWriter {
 public:
  // Starts a track chunk ("MTrk" and its length, filled in by Finish).
  explicit SmfTrackWriter(SmfSink& sink);
  SmfTrackWriter(const SmfTrackWriter&) = delete;
  SmfTrackWriter& operator=(const SmfTrackWriter&) = delete;

  // The next event happens `ticks` after the one before.
  void Wait(uint64_t ticks) { now_ += int64_t(ticks); }
  // The next event happens at `tick`; one earlier than the event before is
  // written at that event's tick, since time only runs forward in the file.
  void At(int64_t tick) { now_ = tick > now_ ? tick : now_; }
  int64_t Now() const { return now_; }

  // A channel event with its status byte.
  void Event(std::initializer_list<uint8_t> bytes);
  // A channel event that leaves its status byte out when it repeats the last
  // one written (running status).
  void RunningEvent(std::initializer_list<uint8_t> bytes);
  // FF type length data, the length as a variable-length quantity.
  void Meta(uint8_t type, std::string_view data);
  // FF 51 03 with the microseconds per quarter note, clamped to the 3-byte field.
  void Tempo(uint64_t microseconds_per_quarter);
  void EndOfTrack() { Meta(0x2F, {}); }
  // Hands the last bytes to the sink and fills in the chunk's length.
  void Finish();

  bool Failed() const { return sink_.Failed(); }

 private:
  void Delta();
  void Quantity(uint64_t value);
  void Put(uint8_t value);
  void Put(const uint8_t* data, size_t size);
  void Drain();

  SmfSink& sink_;
  uint64_t length_offset_;
  uint64_t body_length_ = 0;
  int64_t now_ = 0;           // the tick of the next event
  int64_t written_tick_ = 0;  // the tick of the last event written
  uint8_t running_status_ = 0;
  std::vector<uint8_t> block_;
};

// "MThd", length 6, format, track count, division.
void WriteHeaderChunk(SmfSink& sink, int format, int tracks, int division);
