/*
 * Turns the bytes of a Standard MIDI File into lists of channel events, tempos, meters and texts,
 * or into one error message. The header is checked first, then the chunks are walked by their
 * declared lengths, and each track chunk is read through a cursor confined to it. The cursor keeps
 * its first fault and from then on yields zeros and empty views, so the parsing code can read
 * several values and test for failure once, before it stores anything. Ticks are absolute within a
 * track, summed from its delta times. After an error the content may be partly filled, so callers
 * must test ok() before using it.
 */
#include "files/midi_file_reader.h"

#include <cerrno>
#include <string_view>

#include "base/regular_file.h"

namespace {

constexpr size_t CHUNK_HEADER_BYTES = 8;
constexpr uint32_t HEADER_DATA_BYTES = 6;
constexpr int MAX_QUANTITY_BYTES = 4;  // 28 bits: a larger delta or length is damage
constexpr uint16_t SMPTE_DIVISION = 0x8000;
constexpr uint8_t META = 0xFF;
constexpr uint8_t SYSEX = 0xF0;
constexpr uint8_t SYSEX_CONTINUATION = 0xF7;
constexpr uint8_t META_END_OF_TRACK = 0x2F;
constexpr uint8_t META_TEMPO = 0x51;
constexpr uint8_t META_TIME_SIGNATURE = 0x58;

// Bytes of one chunk, read front to back; the first fault stops it and names
// its offset in the file.
class ByteCursor {
 public:
  ByteCursor(std::span<const uint8_t> image, size_t from, size_t to)
      : image_(image), at_(from), end_(to) {}

  // The message doubles as the failure flag, so a fault must never be recorded with an empty text.
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  size_t Left() const { return end_ - at_; }
  bool AtEnd() const { return at_ >= end_; }

  void Fail(std::string_view why) {
    // Later faults are consequences of the first, so they do not replace its message and offset.
    if (!Failed()) error_ = "at byte " + std::to_string(at_) + ": " + std::string(why);
  }
  uint8_t Byte() {
    if (Failed()) return 0;
    if (AtEnd()) {
      Fail("the track ends inside an event");
      return 0;
    }
    return image_[at_++];
  }
  uint8_t Peek() const { return AtEnd() ? 0 : image_[at_]; }
  uint32_t Quantity() {
    uint32_t value = 0;
    // Each byte gives seven bits, high bits first, and a set top bit means another follows: 0x81
    // 0x48 is (1 << 7) | 72 = 200. After a fault Byte returns 0, which has no top bit, so the loop
    // ends.
    for (int i = 0; i < MAX_QUANTITY_BYTES; ++i) {
      uint8_t b = Byte();
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    Fail("a variable-length number longer than four bytes");
    return 0;
  }
  // A length that must fit in what is left of the chunk.
  uint32_t Length() {
    uint32_t length = Quantity();
    if (!Failed() && length > Left())
      Fail("a length of " + std::to_string(length) + " runs past the track's end");
    return Failed() ? 0 : length;
  }
  std::string_view Bytes(uint32_t count) {
    if (Failed() || count > Left()) {
      Fail("the track ends inside an event");
      return {};
    }
    // The view points into the image without copying, so whatever must outlive the image has to be
    // copied from it.
    std::string_view bytes(reinterpret_cast<const char*>(image_.data() + at_), count);
    at_ += count;
    return bytes;
  }
  // A data byte of a channel message: below 0x80.
  uint8_t DataByte() {
    uint8_t b = Byte();
    if (!Failed() && b >= 0x80) {
      // Steps back so that the reported offset is that of the status byte itself.
      --at_;
      Fail("a status byte where a data byte belongs");
    }
    return b;
  }

 private:
  std::span<const uint8_t> image_;
  size_t at_;
  size_t end_;
  std::string error_;
};

// Does no bounds check: the caller must know that the bytes are there. The three bytes 07 A1 20
// give 500000.
uint32_t BigEndian(std::span<const uint8_t> image, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | image[at + i];
  return value;
}

bool IsChunk(std::span<const uint8_t> image, size_t at, std::string_view id) {
  return std::string_view(reinterpret_cast<const char*>(image.data() + at), 4) == id;
}

int DataBytesOf(uint8_t status) {
  int kind = status & 0xF0;
  // Program change and channel pressure carry one data byte, the other channel messages two.
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

void ReadMeta(ByteCursor& in, int64_t tick, uint16_t track, MidiFileContent& out, bool& ended) {
  uint8_t type = in.Byte();
  uint32_t length = in.Length();
  std::string_view data = in.Bytes(length);
  if (in.Failed()) return;
  switch (type) {
    case META_END_OF_TRACK: ended = true; break;
    case META_TEMPO:
      if (length != 3) return in.Fail("a tempo event that is not three bytes long");
      out.tempos.push_back(
          {tick, BigEndian(std::span(reinterpret_cast<const uint8_t*>(data.data()), 3), 0, 3)});
      break;
    case META_TIME_SIGNATURE:
      // Only the first two bytes are used, so a longer event is accepted.
      if (length < 2) return in.Fail("a time signature shorter than two bytes");
      out.meters.push_back({tick, uint8_t(data[0]), uint8_t(data[1])});
      break;
    case MIDI_META_TEXT:
    case MIDI_META_TRACK_NAME: out.texts.push_back({tick, track, type, std::string(data)}); break;
    default: break;
  }
}

// One MTrk chunk's events. Running status carries within the chunk only; a
// SysEx or meta event cancels it.
void ReadTrack(ByteCursor& in, uint16_t track, MidiFileContent& out) {
  int64_t tick = 0;
  // 0 can stand for no running status because a real status byte is at least 0x80.
  uint8_t running = 0;
  bool ended = false;
  while (!in.AtEnd() && !ended && !in.Failed()) {
    tick += in.Quantity();
    if (!in.Failed() && in.AtEnd()) return in.Fail("the track ends after a delta time");
    const uint8_t next = in.Peek();
    if (next > 0xF0 && next != SYSEX_CONTINUATION && next != META) {
      return in.Fail("a system message that has no place in a file");
    }
    // A byte below 0x80 is left unread, as it is already the first data byte. In 90 3C 40 00 3E 40
    // the second event, after its delta of 0, reuses status 90.
    uint8_t status = next & 0x80 ? in.Byte() : running;
    if (in.Failed()) return;
    if (status == 0) return in.Fail("running status with no status byte before it");
    if (status == META) {
      running = 0;
      ReadMeta(in, tick, track, out, ended);
    } else if (status == SYSEX || status == SYSEX_CONTINUATION) {
      running = 0;
      in.Bytes(in.Length());
    } else {
      running = status;
      // Braced initialisers are evaluated left to right, and the second data byte is read in a
      // later statement, so the bytes are taken in file order.
      MidiChannelEvent event{tick, track, status, in.DataByte(), 0};
      if (DataBytesOf(status) == 2) event.data2 = in.DataByte();
      if (!in.Failed()) out.events.push_back(event);
    }
  }
}

std::string HeaderError(std::span<const uint8_t> image, MidiFileContent& out) {
  // At least 14 bytes are assured here, which keeps the fixed reads below in bounds and the
  // subtraction in the length check from wrapping.
  if (image.size() < CHUNK_HEADER_BYTES + HEADER_DATA_BYTES || !IsChunk(image, 0, "MThd")) {
    return "not a Standard MIDI File (no \"MThd\" header)";
  }
  uint32_t length = BigEndian(image, 4, 4);
  if (length < HEADER_DATA_BYTES || length > image.size() - CHUNK_HEADER_BYTES) {
    return "at byte 4: a header length of " + std::to_string(length);
  }
  out.format = int(BigEndian(image, 8, 2));
  out.track_count = int(BigEndian(image, 10, 2));
  uint32_t division = BigEndian(image, 12, 2);
  if (out.format == 2) return "format 2 (independent sequences) is not imported";
  if (out.format > 2) return "an unknown format " + std::to_string(out.format);
  if (division & SMPTE_DIVISION) return "SMPTE time code divisions are not imported";
  if (division == 0) return "at byte 12: a division of 0 ticks per quarter note";
  out.division = int(division);
  return {};
}

}  // namespace

MidiReadResult ReadMidiImage(std::span<const uint8_t> image) {
  MidiReadResult result;
  MidiFileContent& out = result.content;
  if (image.size() > MIDI_IMPORT_LARGEST_FILE) {
    result.error =
        "the file is larger than " + std::to_string(MIDI_IMPORT_LARGEST_FILE >> 20) + " MiB";
    return result;
  }
  result.error = HeaderError(image, out);
  if (!result.ok()) return result;
  // Uses the declared length, not 6, so that a longer header is stepped over whole. HeaderError
  // has made sure that this lies within the image.
  size_t at = CHUNK_HEADER_BYTES + BigEndian(image, 4, 4);
  int tracks_read = 0;
  // Chunks of unknown types are skipped, as the format asks.
  while (tracks_read < out.track_count && image.size() - at >= CHUNK_HEADER_BYTES) {
    uint32_t length = BigEndian(image, at + 4, 4);
    // Compares by subtraction, which cannot wrap because the loop condition left at least 8 bytes,
    // whereas adding up a large length could.
    if (length > image.size() - at - CHUNK_HEADER_BYTES) {
      result.error = "at byte " + std::to_string(at + 4) + ": a chunk length of " +
                     std::to_string(length) + " runs past the file's end";
      return result;
    }
    size_t data = at + CHUNK_HEADER_BYTES;
    if (IsChunk(image, at, "MTrk")) {
      ByteCursor in(image, data, data + length);
      // The track count came from 16 bits, so the index fits the cast.
      ReadTrack(in, uint16_t(tracks_read), out);
      if (in.Failed()) {
        result.error = in.Error();
        return result;
      }
      ++tracks_read;
    }
    // Goes by the chunk length, not by where the cursor stopped, so bytes after an end-of-track
    // event are passed over.
    at = data + length;
  }
  if (tracks_read < out.track_count) {
    result.error = "the header names " + std::to_string(out.track_count) +
                   " tracks, the file holds " + std::to_string(tracks_read);
  }
  return result;
}

MidiReadResult ReadMidiFile(const char* path) {
  std::vector<uint8_t> image;
  // One byte more than the limit, to see a file that passes it.
  if (!ReadRegularFile(path, MIDI_IMPORT_LARGEST_FILE + 1, image)) {
    MidiReadResult result;
    result.read_error = errno;
    result.error = ReadErrorText(result.read_error);
    return result;
  }
  return ReadMidiImage(image);
}
