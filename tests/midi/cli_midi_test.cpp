// kantiva-cli midi as a user runs it: the octave choice, and a file too
// large refused before anything is written, with both numbers named.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "files/song_file.h"
#include "midi_test_support.h"
#include "support/cli_path.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built program on songs made with the export fixture's song_, all files lying in a
// scratch folder of the test's own.
class CliMidiTest : public MidiExportTest {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from here and keeps the test body from running, so nothing after this
    // line needs the program to be missing-proof.
    if (!fs::exists(CliPath())) GTEST_SKIP() << "kantiva-cli not built";
    MidiExportTest::SetUp();
  }

  // kantiva-cli with these arguments; stderr lands in err.
  int Run(const std::string& arguments) {
    // A run that hangs is ended after 60 seconds with exit status 124, which no test here expects.
    // The arguments go through the shell unquoted, so paths must hold no spaces or shell
    // characters.
    const std::string command = "timeout 60 " + CliPath().string() + " " + arguments +
                                " >/dev/null 2>" + folder.File("err");
    const int status = std::system(command.c_str());
    err = ReadFileText(folder.File("err"));
    // Exit statuses are 0 to 255, so -1 cannot be mistaken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string SaveSong() {
    const std::string path = folder.File("song.kan");
    // An ASSERT cannot be used in a function that returns a value, so a failed save is recorded
    // and the path returned all the same.
    EXPECT_TRUE(Save(song_, path.c_str()));
    return path;
  }

  ScratchFolder folder;
  std::string err;
};

TEST_F(CliMidiTest, KeysAreWrittenAtTheirSoundingPitchUnlessTheOldOctaveIsAsked) {
  AddRecord(song_, 0, 0, 4, 45);  // sounds 440 Hz
  const std::string song = SaveSong();
  const std::string out = folder.File("out.mid");
  // Key 45 becomes 45 + 24 = 69, the MIDI note of 440 Hz; with the option it is one octave lower,
  // 45 + 12 = 57.
  const struct {
    const char* options;
    int note;
  } cases[] = {{"", 69}, {" --octave-as-written-before", 57}};
  for (const auto& c : cases) {
    ASSERT_EQ(Run("midi " + song + " -o " + out + c.options), 0) << err;
    SmfFile file = ReadSmf(ReadFileBytes(out));
    ASSERT_EQ(file.error, "");
    std::vector<NoteSpan> notes = NotesOf(file.tracks[MelodyChunk(0)]);
    ASSERT_EQ(notes.size(), 1u) << c.options;
    EXPECT_EQ(notes[0].note, c.note) << c.options;
  }
}

// 65535 passes of a busy song once needed about 40 GB and died of it.
TEST_F(CliMidiTest, AFileLargerThanTheLimitIsRefusedAndNothingIsLeft) {
  // Gives 8 tracks of 1000 notes, so 65535 passes hold over 524 million; at six bytes or more for
  // a note-on and its note-off, that exceeds 3 GB.
  ResetSong(song_, 0, 2000);
  for (int t = 0; t < 8; ++t) {
    for (int32_t x = 0; x < 2000; x += 2)
      AddRecord(song_, t, x, 1, 30 + (x + t) % 40, 100 + x % 100, x % 13);
  }
  const std::string song = SaveSong();
  const std::string out = folder.File("out.mid");
  EXPECT_EQ(Run("midi " + song + " -o " + out + " --repeat 65535"), 1);
  const std::regex refusal(
      "kantiva-cli midi: cannot write " + out +
      ": the file would be [0-9]{1,3}(,[0-9]{3})+ bytes, more than the limit of "
      "2,147,483,648 bytes\n");
  EXPECT_TRUE(std::regex_match(err, refusal)) << err;
  // The full listing also rules out a leftover temporary file; err is there because the shell
  // redirects into it.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"err", "song.kan"}));
}

}  // namespace
