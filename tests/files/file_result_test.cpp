// What the song file and the MIDI export report of each outcome: the
// operation, what failed, the path, and the text and reason the shell is to
// show. files/ itself shows nothing, whatever happens.
#include <functional>

#include <gtest/gtest.h>

#include "base/catalogue_ids.h"
#include "base/interruption.h"
#include "files/midi_export.h"
#include "files/song_file.h"
#include "song_test_support.h"

namespace {

using FileResultTest = SongFileTest;

// The export and MidiExportRefusal must both get this same count, or the reason expected below
// would describe another file size than the one refused.
constexpr int LOOPS_PAST_THE_LIMIT = 65535;

// Flattens a result into one line so that a failed comparison prints each field. The enums appear
// as their numbers, and the brackets keep an empty reason visible, as in a line ending in "[]".
std::string Described(const FileResult& r) {
  return std::to_string(int(r.operation)) + " " + std::to_string(int(r.failure)) + " " + r.path +
         " " + std::to_string(r.text_id) + " [" + r.reason + "]";
}

// Eight tracks of a note every other step: far past the MIDI size limit
// when the loop is unrolled LOOPS_PAST_THE_LIMIT times.
void FillEveryOtherStep(Song& song) {
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    // Track slot i gets a record at step 2 * i, so slots 0, 1 and 1999 land on steps 0, 2 and
    // 3998. The third value cycles through 24 to 83.
    for (int i = 0; i < 2000; ++i)
      PlaceRecordInSlot(song, t, i, {2 * i, 1, static_cast<uint8_t>(24 + i % 60)});
  }
}

TEST_F(FileResultTest, EachOutcomeIsReportedAndNothingIsShown) {
  const std::string song_file = folder.File("song.kan");
  const std::string corrupt_file = folder.File("corrupt.kan");
  const std::string missing_folder = folder.File("no-such-folder");
  WriteFileBytes(song_file, SongImage().Bytes());
  // Only the six opening characters, with no song data after them. The file can be opened and
  // read, so the failure has to be CORRUPT and not CANNOT_READ.
  WriteFileBytes(corrupt_file, {'K', 'a', 'n', '-', '0', '2'});
  const std::string folder_gone = "the folder " + missing_folder + " does not exist";
  using Op = FileOperation;
  using Failure = FileFailure;
  struct Case {
    const char* name;
    std::function<FileResult()> run;
    FileResult expected;
  };
  // The lambdas capture by reference and run later, in the loop, so they act on the song as it is
  // after that case's reset. The expected results are built here, before anything has run.
  const std::vector<Case> cases = {
      {"LoadDone", [&] { return Load(song, song_file.c_str()); },
       FileResult::Done(Op::LOAD, song_file)},
      {"LoadMissing", [&] { return Load(song, folder.File("missing.kan").c_str()); },
       FileResult::Failed(Op::LOAD, Failure::CANNOT_READ, folder.File("missing.kan"),
                          TEXT_CANNOT_ACCESS_FILE, "there is no such file")},
      {"LoadCorrupt", [&] { return Load(song, corrupt_file.c_str()); },
       FileResult::Failed(Op::LOAD, Failure::CORRUPT, corrupt_file, TEXT_FILE_CORRUPT)},
      {"SaveDone", [&] { return Save(song, folder.File("saved.kan").c_str()); },
       FileResult::Done(Op::SAVE, folder.File("saved.kan"))},
      {"SaveIntoAMissingFolder", [&] { return Save(song, (missing_folder + "/x.kan").c_str()); },
       FileResult::Failed(Op::SAVE, Failure::CANNOT_WRITE, missing_folder + "/x.kan",
                          TEXT_CANNOT_ACCESS_FILE, folder_gone)},
      {"SaveInterrupted",
       [&] {
         // The request is set around this one save and withdrawn before returning; left set, it
         // would still be pending for the export cases that follow.
         SetInterruptionRequested(true);
         FileResult result = Save(song, folder.File("stopped.kan").c_str());
         SetInterruptionRequested(false);
         return result;
       },
       FileResult::Failed(Op::SAVE, Failure::INTERRUPTED, folder.File("stopped.kan"),
                          FileResult::NO_TEXT)},
      {"ExportDone", [&] { return ExportMidi(song, folder.File("out.mid").c_str(), 1); },
       FileResult::Done(Op::EXPORT_MIDI, folder.File("out.mid"))},
      {"ExportIntoAMissingFolder",
       [&] { return ExportMidi(song, (missing_folder + "/x.mid").c_str(), 1); },
       FileResult::Failed(Op::EXPORT_MIDI, Failure::CANNOT_WRITE, missing_folder + "/x.mid",
                          TEXT_CANNOT_ACCESS_FILE, folder_gone)},
      {"ExportTooLarge",
       [&] {
         FillEveryOtherStep(song);
         return ExportMidi(song, folder.File("huge.mid").c_str(), LOOPS_PAST_THE_LIMIT);
       },
       FileResult::Failed(Op::EXPORT_MIDI, Failure::REFUSED, folder.File("huge.mid"),
                          FileResult::NO_TEXT, "the refusal, filled in below")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one song, and loading or filling it changes it, so it starts afresh for
    // each.
    song.Reset();
    FileResult expected = c.expected;
    const FileResult result = c.run();
    // The refusal depends on the filled song, which exists only once run() has returned, so its
    // reason can't be in the table. Since the expected reason then comes from the program itself,
    // the opening words are also checked against a literal: rfind from position 0 gives 0 only
    // when the text starts with them.
    if (expected.failure == Failure::REFUSED) {
      expected.reason = MidiExportRefusal(song, LOOPS_PAST_THE_LIMIT, expected.path.c_str());
      EXPECT_EQ(result.reason.rfind("cannot write " + expected.path + ": the file would be ", 0),
                0u);
    }
    EXPECT_EQ(Described(result), Described(expected));
    EXPECT_EQ(bool(result), expected.failure == Failure::NONE);
  }
  EXPECT_EQ(messages.shown, std::vector<std::string>{});
  // Neither an interrupted save nor a refused export may leave a file under the name it was asked
  // to write.
  EXPECT_FALSE(std::filesystem::exists(folder.File("stopped.kan")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("huge.mid")));
}

}  // namespace
