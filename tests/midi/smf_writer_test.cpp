// The track writer on its own: deltas of every length, running status, time
// that only runs forward, and chunks whose lengths are filled in afterwards.
#include "files/smf_writer.h"

#include <gtest/gtest.h>

#include "smf_reader.h"

namespace {

constexpr uint8_t NOTE_ON = 0x90;

// A file of one track: a note-on at tick 0 and a second one at `tick`, both
// in running status, read back by the tests' own strict reader.
SmfFile OneTrackWithSecondNoteAt(int64_t tick) {
  SmfMemorySink sink;
  WriteHeaderChunk(sink, 0, 1, 240);
  SmfTrackWriter track(sink);
  track.RunningEvent({NOTE_ON, 60, 100});
  track.At(tick);
  track.RunningEvent({NOTE_ON, 62, 100});
  track.EndOfTrack();
  track.Finish();
  return ReadSmf(sink.bytes());
}

TEST(SmfTrackWriter, EveryGapKeepsItsTickInDeltasOfAtMostFourBytes) {
  struct Case {
    const char* why;
    int64_t tick;
    bool bridged;  // a longer gap is bridged by empty text events
  } cases[] = {
      {"no gap", 0, false},
      {"one byte", 127, false},
      {"two bytes", 128, false},
      {"the longest delta", int64_t(SMF_MAX_DELTA), false},
      {"one tick longer", int64_t(SMF_MAX_DELTA) + 1, true},
      {"a note 5,000,000 steps on", 5000000LL * 60, true},
      {"many deltas long", int64_t(SMF_MAX_DELTA) * 7 + 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SmfFile file = OneTrackWithSecondNoteAt(c.tick);
    ASSERT_EQ(file.error, "");  // the reader refuses a quantity longer than four bytes
    std::vector<const SmfEvent*> notes;
    bool bridge_seen = false;
    for (const SmfEvent& e : file.tracks[0].events) {
      if (e.IsNoteOn()) notes.push_back(&e);
      if (e.status == 0xFF && e.meta_type == 0x01) {
        EXPECT_TRUE(e.data.empty());
        bridge_seen = true;
      }
    }
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1]->tick, c.tick);
    EXPECT_EQ(bridge_seen, c.bridged);
    // A meta event ends running status, so the note after a bridge names its status.
    EXPECT_EQ(notes[1]->explicit_status, c.bridged);
  }
}

TEST(SmfTrackWriter, AnEarlierTickIsWrittenAtTheEventBefore) {
  SmfMemorySink sink;
  WriteHeaderChunk(sink, 0, 1, 240);
  SmfTrackWriter track(sink);
  track.At(500);
  track.Event({NOTE_ON, 60, 100});
  track.At(200);
  track.Event({NOTE_ON, 60, 0});
  track.Wait(10);
  track.EndOfTrack();
  track.Finish();
  SmfFile file = ReadSmf(sink.bytes());
  ASSERT_EQ(file.error, "");
  const auto& events = file.tracks[0].events;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].tick, 500);
  EXPECT_EQ(events[1].tick, 500);
  EXPECT_EQ(events[2].tick, 510);
}

TEST(SmfTrackWriter, ChunkLengthsAreFilledInAcrossBlocks) {
  SmfMemorySink sink;
  WriteHeaderChunk(sink, 1, 2, 240);
  for (int events : {3, 40'000}) {  // the second track passes several of the writer's blocks
    SmfTrackWriter track(sink);
    for (int i = 0; i < events; ++i) {
      track.Wait(1);
      track.RunningEvent({NOTE_ON, uint8_t(i % 128), 0});
    }
    track.EndOfTrack();
    track.Finish();
  }
  SmfFile file = ReadSmf(sink.bytes());
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.tracks.size(), 2u);
  EXPECT_EQ(file.tracks[0].events.size(), 4u);
  EXPECT_EQ(file.tracks[1].events.size(), 40'001u);
  EXPECT_EQ(file.tracks[1].events[39'999].tick, 40'000);
}

}  // namespace
