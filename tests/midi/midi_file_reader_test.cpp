// The Standard MIDI File reader of the import: what it keeps of a well-formed
// file, and the damaged files it refuses, each with where and why.
#include "files/midi_file_reader.h"

#include <sys/stat.h>

#include <cerrno>
#include <random>

#include <gtest/gtest.h>

#include "midi_bytes.h"
#include "support/scratch_folder.h"

namespace {

MidiReadResult Read(const Bytes& bytes) { return ReadMidiImage(bytes); }

TEST(MidiFileReaderTest, KeepsChannelEventsTemposMetersAndTextsWithTheirTicks) {
  Bytes conductor = TempoEvent(0, 500000);
  Append(conductor, TimeSignatureEvent(0, 3, 3));
  Append(conductor, MetaEvent(0, 0x01, "hello"));
  Append(conductor, TempoEvent(960, 400000));
  Bytes melody = MetaEvent(0, 0x03, "lead");
  Append(melody, At(10, {0xC1, 5}));
  Append(melody, At(0, {0x91, 60, 100}));
  Append(melody, At(120, {62, 90}));             // running status
  // The length 2 covers the two bytes after it. The next event has to state its own status again,
  // which 0x81 does.
  Append(melody, At(0, {0xF0, 2, 0x7E, 0xF7}));  // SysEx cancels running status
  Append(melody, At(5, {0x81, 60, 0}));
  MidiReadResult result = Read(MidiFile(1, 480, {conductor, melody}));
  ASSERT_TRUE(result.ok()) << result.error;
  const MidiFileContent& c = result.content;
  EXPECT_EQ(c.format, 1);
  EXPECT_EQ(c.division, 480);
  ASSERT_EQ(c.tempos.size(), 2u);
  EXPECT_EQ(c.tempos[1].tick, 960);
  EXPECT_EQ(c.tempos[1].microseconds_per_quarter, 400000u);
  ASSERT_EQ(c.meters.size(), 1u);
  EXPECT_EQ(c.meters[0].numerator, 3);
  EXPECT_EQ(c.meters[0].denominator_power, 3);
  ASSERT_EQ(c.texts.size(), 2u);
  EXPECT_EQ(c.texts[1].text, "lead");
  // Tracks count from 0 in file order, the conductor included.
  EXPECT_EQ(c.texts[1].track, 1);
  // Channel messages alone land in events: the program change, two note-ons and the note-off. The
  // SysEx and the End of Track do not.
  ASSERT_EQ(c.events.size(), 4u);
  // Kind() drops the channel from the status, so 0xC1 becomes 0xC0.
  EXPECT_EQ(c.events[0].Kind(), 0xC0);
  EXPECT_EQ(c.events[0].data1, 5);
  // Ticks are running sums of the deltas: 10, 10 + 0, then 10 + 120 = 130, and 135 after the last
  // delta of 5.
  EXPECT_EQ(c.events[2].tick, 130);
  EXPECT_EQ(c.events[2].status, 0x91);
  EXPECT_EQ(c.events[2].data1, 62);
  EXPECT_EQ(c.events[3].tick, 135);
  EXPECT_EQ(c.events[3].Kind(), 0x80);
}

TEST(MidiFileReaderTest, SkipsUnknownChunksAndReadsFormatZero) {
  Bytes file = HeaderChunk(0, 1, 96);
  // The stated length of 3 is odd and the track chunk follows at once, so the reader must skip
  // exactly that many bytes, with no padding. The header names one track, so this chunk must not
  // count as one either.
  Append(file, Bytes{'X', 'y', 'z', 'w', 0, 0, 0, 3, 1, 2, 3});
  Bytes events = At(0, {0x90, 40, 1});
  Append(events, EndOfTrack());
  Append(file, TrackChunk(events));
  MidiReadResult result = Read(file);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.content.events.size(), 1u);
}

// A damaged file and the complete message expected for it; name only labels a failure.
struct Refusal {
  const char* name;
  Bytes file;
  const char* error;
};

// The header chunk takes 14 bytes and the track's own name and length 8, so events[0] is byte 22
// of the file. The byte numbers in the expected messages follow from that. No End of Track is
// added, and a given length replaces the true one.
Bytes WithTrack(const Bytes& events, int64_t length = -1) {
  Bytes file = HeaderChunk(1, 1, 480);
  Append(file, TrackChunk(events, length));
  return file;
}

std::vector<Refusal> Refusals() {
  // At 16 MiB this stays under the 32 MiB limit, so the missing header is the reason for the
  // refusal and not the size. The fixed seed gives the same bytes on every run.
  Bytes garbage(size_t(16) << 20);
  std::mt19937 random(7);
  for (uint8_t& b : garbage) b = uint8_t(random());
  Bytes short_header{'M', 'T', 'h', 'd', 0, 0, 0, 2, 0, 1};
  Bytes format_2 = MidiFile(2, 480, {{}});
  Bytes format_3 = MidiFile(3, 480, {{}});
  // A division with its top bit set means time code instead of ticks per quarter note.
  Bytes smpte = MidiFile(1, 0xE728, {{}});
  Bytes zero_division = MidiFile(1, 0, {{}});
  Bytes missing_track = HeaderChunk(1, 3, 480);
  Append(missing_track, TrackChunk(EndOfTrack()));
  // The length bytes 7F 00 00 00 make 2130706432; the fields after them would be a valid header if
  // the length were 6.
  Bytes header_too_long{'M', 'T', 'h', 'd', 0x7F, 0, 0, 0, 0, 1, 0, 1, 1, 0xE0};
  // The truncated note, for example, has its delta at byte 22, its status at 23 and its key at 24,
  // so the track ends at 25 where the velocity should be. In the row with the meta event, that
  // event fills bytes 26 to 29 and clears the running status; the next delta is at 30, and the key
  // at 31 has no status to go with.
  return {
      {"16 MiB of garbage", garbage, "not a Standard MIDI File (no \"MThd\" header)"},
      {"empty", {}, "not a Standard MIDI File (no \"MThd\" header)"},
      {"header shorter than six bytes", short_header,
       "not a Standard MIDI File (no \"MThd\" header)"},
      {"header length past the end", header_too_long, "at byte 4: a header length of 2130706432"},
      {"format 2", format_2, "format 2 (independent sequences) is not imported"},
      {"unknown format", format_3, "an unknown format 3"},
      {"SMPTE division", smpte, "SMPTE time code divisions are not imported"},
      {"zero division", zero_division, "at byte 12: a division of 0 ticks per quarter note"},
      {"fewer tracks than the header names", missing_track,
       "the header names 3 tracks, the file holds 1"},
      {"chunk length past the end", WithTrack(EndOfTrack(), 100000),
       "at byte 18: a chunk length of 100000 runs past the file's end"},
      {"truncated note", WithTrack({0x00, 0x90, 60}), "at byte 25: the track ends inside an event"},
      {"delta with no event", WithTrack({0x00, 0x90, 60, 1, 0x10}),
       "at byte 27: the track ends after a delta time"},
      {"running status with no status", WithTrack({0x00, 60, 100}),
       "at byte 23: running status with no status byte before it"},
      {"running status after a meta event",
       WithTrack({0x00, 0x90, 60, 1, 0x00, 0xFF, 0x01, 0x00, 0x00, 61, 1}),
       "at byte 31: running status with no status byte before it"},
      {"status byte in the data", WithTrack({0x00, 0x90, 0x90, 1}),
       "at byte 24: a status byte where a data byte belongs"},
      {"delta longer than four bytes", WithTrack({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 1}),
       "at byte 26: a variable-length number longer than four bytes"},
      {"meta length past the track", WithTrack({0x00, 0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F, 'a'}),
       "at byte 29: a length of 33554431 runs past the track's end"},
      {"SysEx length past the track", WithTrack({0x00, 0xF0, 0x40, 1, 2}),
       "at byte 25: a length of 64 runs past the track's end"},
      {"tempo of two bytes", WithTrack({0x00, 0xFF, 0x51, 0x02, 1, 2}),
       "at byte 28: a tempo event that is not three bytes long"},
      {"real-time message", WithTrack({0x00, 0xF8}),
       "at byte 23: a system message that has no place in a file"},
  };
}

TEST(MidiFileReaderTest, RefusesDamagedFilesSayingWhereAndWhy) {
  for (const Refusal& row : Refusals()) {
    MidiReadResult result = Read(row.file);
    // The whole message is compared, so a changed wording or byte number fails the row.
    EXPECT_EQ(result.error, row.error) << row.name;
  }
}

TEST(MidiFileReaderTest, RefusesAFileLargerThanTheLimitUnread) {
  Bytes huge = MidiFile(1, 480, {{}});
  // The front of the buffer is still a valid file, so the single byte over the limit is what has
  // to cause the refusal.
  huge.resize(MIDI_IMPORT_LARGEST_FILE + 1);
  EXPECT_EQ(Read(huge).error, "the file is larger than 32 MiB");
}

// Every prefix of a good file and every one-byte change in it is read whole or
// refused; what is kept never outgrows the bytes it came from.
TEST(MidiFileReaderTest, CutOrChangedFilesAreReadOrRefusedWithinTheirSize) {
  Bytes melody;
  for (int i = 0; i < 20; ++i) {
    Append(melody, At(30, {0x90, uint8_t(40 + i), 100}));
    Append(melody, At(30, {0x80, uint8_t(40 + i), 0}));
  }
  Append(melody, TempoEvent(0, 300000));
  const Bytes good = MidiFile(1, 120, {MetaEvent(0, 0x03, "name"), melody});
  auto check = [](const Bytes& bytes) {
    MidiReadResult result = ReadMidiImage(bytes);
    // Two bytes is the least an event can take in a file: a delta and one data byte under running
    // status. Tempos and meters really take more, so counting two for them keeps the bound valid.
    size_t kept = result.content.events.size() * 2 + result.content.tempos.size() * 2 +
                  result.content.meters.size() * 2;
    for (const MidiText& t : result.content.texts) kept += t.text.size();
    EXPECT_LE(kept, bytes.size());
  };
  // Covers each length from empty to one byte short of the whole file.
  for (size_t cut = 0; cut < good.size(); ++cut) check(Bytes(good.begin(), good.begin() + cut));
  for (size_t at = 0; at < good.size(); ++at) {
    // 0x00 and 0x7F are the ends of the data byte range, 0x80 and 0xFF those of the bytes with the
    // top bit set, which act as a status or as the continued part of a variable-length number. No
    // particular outcome is expected, only the bound in check.
    for (uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
      Bytes changed = good;
      changed[at] = value;
      check(changed);
    }
  }
}

TEST(MidiFileReaderTest, ReadsOnlyRegularFilesAndNeverWaitsOnAFifo) {
  ScratchFolder folder;
  const std::string good = folder.File("good.mid");
  WriteFileBytes(good, MidiFile(0, 96, {At(0, {0x90, 60, 1})}));
  EXPECT_TRUE(ReadMidiFile(good.c_str()).ok());
  const std::string fifo = folder.File("pipe.mid");
  // Nothing ever opens this pipe for writing, so a plain blocking open would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Row {
    std::string path;
    int error;
  };
  // The empty name stands for the scratch folder itself, hence EISDIR. For the FIFO, EINVAL is the
  // reader's own verdict on something that can be opened but is not a regular file.
  for (const Row& row :
       {Row{fifo, EINVAL}, Row{folder.File("missing.mid"), ENOENT}, Row{folder.File(""), EISDIR}}) {
    MidiReadResult result = ReadMidiFile(row.path.c_str());
    EXPECT_EQ(result.read_error, row.error) << row.path;
    EXPECT_FALSE(result.ok()) << row.path;
  }
}

}  // namespace
