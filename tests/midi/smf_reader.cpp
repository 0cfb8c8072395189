/*
 * Parses a Standard MIDI File held in memory into events with absolute ticks, and checks
 * separately that notes pair up. ReadSmf walks the chunks with one cursor and gives ReadTrack a
 * second one bounded to the chunk's body, so an event cannot run on into the next chunk. The first
 * error ends the parse; tracks read before it stay in the result.
 */
#include "smf_reader.h"

namespace {

// A bounded read position. A read past the end sets failed, which stays set, and yields 0, so a
// caller can take several values and test the flag once.
struct Cursor {
  const std::vector<uint8_t>& bytes;
  size_t pos;
  size_t end;
  bool failed = false;

  bool Has(size_t count) const { return !failed && pos + count <= end; }
  uint8_t Take() {
    if (!Has(1)) {
      failed = true;
      return 0;
    }
    return bytes[pos++];
  }
  // Seven bits a byte, highest group first, with the top bit set on all but the last: 0x81 0x48
  // gives 1 * 128 + 72 = 200.
  uint32_t Quantity() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b = Take();
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    failed = true;  // longer than the four bytes a quantity may have
    return 0;
  }
  uint32_t BigEndian(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | Take();
    return value;
  }
};

// Program change and channel pressure carry one data byte, the other channel messages two.
int DataByteCount(uint8_t status) {
  switch (status & 0xF0) {
    case 0xC0:
    case 0xD0: return 1;
    default: return 2;
  }
}

std::string ReadTrack(Cursor& c, SmfTrack& track) {
  int64_t tick = 0;
  uint8_t running = 0;
  bool ended = false;
  while (c.Has(1)) {
    // Reached only when bytes are left, so anything behind End of Track is an error.
    if (ended) return "events after End of Track";
    SmfEvent e;
    e.delta = c.Quantity();
    tick += e.delta;
    e.tick = tick;
    uint8_t first = c.Take();
    if (first == 0xFF) {
      e.status = 0xFF;
      e.explicit_status = true;
      e.meta_type = c.Take();
      uint32_t length = c.Quantity();
      for (uint32_t i = 0; i < length; ++i) e.data.push_back(c.Take());
      if (e.meta_type == 0x2F) ended = true;
      // A meta event cancels running status, so a data byte straight after it is refused.
      running = 0;
    } else if (first == 0xF0 || first == 0xF7) {
      return "unexpected SysEx event";
    } else {
      if (first & 0x80) {
        running = first;
        e.explicit_status = true;
      } else {
        if (!running) return "running status with no status byte before";
        // The byte taken is already the first data byte; stepping back lets the loop below read it
        // again.
        --c.pos;
      }
      e.status = running;
      for (int i = 0; i < DataByteCount(running); ++i) {
        uint8_t b = c.Take();
        if (b & 0x80) return "status byte where a data byte belongs";
        e.data.push_back(b);
      }
    }
    // Covers the reads above in one test, before an event padded with zeros could be stored.
    if (c.failed) return "event runs past the chunk end";
    track.events.push_back(std::move(e));
  }
  if (c.failed) return "truncated event";
  if (!ended) return "no End of Track";
  return "";
}

}  // namespace

SmfFile ReadSmf(const std::vector<uint8_t>& bytes) {
  SmfFile file;
  Cursor c{bytes, 0, bytes.size()};
  auto tag = [&](const char* name) {
    for (int i = 0; i < 4; ++i) {
      if (c.Take() != uint8_t(name[i])) return false;
    }
    return true;
  };
  if (!tag("MThd") || c.BigEndian(4) != 6) {
    file.error = "bad header chunk";
    return file;
  }
  file.format = int(c.BigEndian(2));
  uint32_t track_count = c.BigEndian(2);
  file.division = int(c.BigEndian(2));
  for (uint32_t t = 0; t < track_count; ++t) {
    if (!tag("MTrk")) {
      file.error = "track " + std::to_string(t) + ": no MTrk";
      return file;
    }
    SmfTrack track;
    track.length = c.BigEndian(4);
    // Has to come before the body cursor is made, since that cursor trusts its end to lie inside
    // bytes.
    if (c.failed || c.pos + track.length > bytes.size()) {
      file.error = "track " + std::to_string(t) + ": length past the file end";
      return file;
    }
    Cursor body{bytes, c.pos, c.pos + track.length};
    std::string error = ReadTrack(body, track);
    if (!error.empty()) {
      file.error = "track " + std::to_string(t) + ": " + error;
      return file;
    }
    c.pos += track.length;
    file.tracks.push_back(std::move(track));
  }
  // Chunks beyond the track count in the header are caught here too.
  if (c.pos != bytes.size()) file.error = "bytes after the last track";
  return file;
}

std::string CheckNotePairing(const SmfTrack& track) {
  // Tick of the open note-on for each channel and note. Idle is -1, because a note may start at
  // tick 0.
  int64_t sounding_since[16][128];
  for (auto& channel : sounding_since) {
    for (auto& since : channel) since = -1;
  }
  for (const SmfEvent& e : track.events) {
    if (e.IsNoteOn()) {
      int64_t& since = sounding_since[e.Channel()][e.data[0]];
      if (since >= 0)
        return "note " + std::to_string(e.data[0]) + " started twice at tick " +
               std::to_string(e.tick);
      since = e.tick;
    } else if (e.IsNoteOff()) {
      int64_t& since = sounding_since[e.Channel()][e.data[0]];
      if (since < 0) return "note-off without note-on at tick " + std::to_string(e.tick);
      since = -1;
    }
  }
  for (auto& channel : sounding_since) {
    for (int64_t since : channel) {
      if (since >= 0) return "note from tick " + std::to_string(since) + " never ends";
    }
  }
  return "";
}
