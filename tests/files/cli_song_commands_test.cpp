// kantiva-cli as a user runs it: exit codes, what info and resave print and
// write, songs that cannot be read, output that cannot be written, and renders
// refused for their length.
#include <sys/stat.h>
#include <sys/wait.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "song_test_support.h"
#include "support/cli_path.h"
#include "support/small_disk.h"

namespace {

namespace fs = std::filesystem;

// Yields an empty string if the file cannot be opened.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class CliSongCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(CliPath())) GTEST_SKIP() << "kantiva-cli not built";
  }

  // Runs kantiva-cli with these arguments; stdout and stderr land in out and err.
  int Run(const std::string& arguments, const std::string& stdout_to = "") {
    // A command that waits for ever fails here instead of stopping the suite.
    const std::string command = "timeout 60 " + CliPath().string() + " " + arguments + " >" +
                                (stdout_to.empty() ? folder.File("out") : stdout_to) + " 2>" +
                                folder.File("err");
    // When the time runs out, timeout itself exits with 124, which no test here expects.
    const int status = std::system(command.c_str());
    // A redirected stdout is not read back: /dev/full supplies zero bytes without end, so reading
    // it would never finish.
    out = stdout_to.empty() ? ReadText(folder.File("out")) : "";
    err = ReadText(folder.File("err"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A "Kan-03" file whose drums are all below 12 and whose track 0 holds a
  // note, an event and a note; track 15 holds one note.
  std::string WriteSong(const std::string& name) {
    SongImage image;
    image.magic = "Kan-03";
    image.wait = 90;
    image.tracks[0] = {
        1000, 5, 1, {{0, 4, 36, 200, 6}, {4, 1, NO_CHANGE, 100, NO_CHANGE}, {8, 2, 40, 180, 3}}};
    image.tracks[15] = {990, 11, 0, {{-3, 1, 36, 254, 12}}};
    const std::string path = folder.File(name);
    WriteFileBytes(path, image.Bytes());
    return path;
  }

  ScratchFolder folder;
  std::string out, err;
};

TEST_F(CliSongCommandsTest, InfoPrintsTheHeaderAndEveryTrack) {
  const std::string song = WriteSong("song.kan");
  ASSERT_EQ(Run("info " + song), 0) << err;
  EXPECT_EQ(err, "");
  // Compares the header as one block, so the order of its lines and their line breaks count as
  // well.
  EXPECT_NE(out.find("magic: Kan-03\nwait: 90\nbeats_per_measure: 4\nsteps_per_beat: 4\n"
                     "loop_start: 0\nloop_end: 16384\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("1      1000     5     1        3\n"), std::string::npos) << out;
  // The last track is labelled I, whereas track 0 appears as 1: melody tracks show a number and
  // this drum track a letter.
  EXPECT_NE(out.find("I       990    11     0        1\n"), std::string::npos) << out;

  ASSERT_EQ(Run("info " + song + " --json"), 0) << err;
  // rfind with position 0 can match only at the very start, so this tests that the output begins
  // with the text.
  EXPECT_EQ(out.rfind("{\"magic\":\"Kan-03\",\"wait\":90,", 0), 0u) << out;
  EXPECT_NE(out.find("{\"track\":\"1\",\"freq\":1000,\"wave\":5,\"pipi\":1,\"records\":3}"),
            std::string::npos)
      << out;
}

TEST_F(CliSongCommandsTest, RefusedOrUnreadableFilesExitWithTheirMessage) {
  std::vector<uint8_t> damaged = ReadFileBytes(WriteSong("song.kan"));
  damaged.pop_back();
  WriteFileBytes(folder.File("damaged.kan"), damaged);
  const struct {
    std::string arguments, message;
  } cases[] = {
      {"info " + folder.File("damaged.kan"),
       "Load Error: The file is corrupt or in an invalid format.\n"},
      {"info " + folder.File("missing.kan"), "Load Error: Couldn't access file. (" +
                                                 folder.File("missing.kan") +
                                                 ": there is no such file)\n"},
      {"resave " + folder.File("damaged.kan") + " " + folder.File("new.kan"),
       "Load Error: The file is corrupt or in an invalid format.\n"},
      {"resave " + folder.File("song.kan") + " ''",
       "Error: Couldn't access file. (no file name was given)\n"},
      {"resave " + folder.File("song.kan") + " " + folder.File("no-folder/new.kan"),
       "Error: Couldn't access file. (" + folder.File("no-folder/new.kan") + ": the folder " +
           folder.File("no-folder") + " does not exist)\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments), 1) << c.arguments;
    EXPECT_EQ(err, c.message) << c.arguments;
  }
  EXPECT_FALSE(fs::exists(folder.File("new.kan")));
  EXPECT_EQ(Run("info"), 1);
  EXPECT_EQ(Run("resave " + folder.File("song.kan")), 1);
}

// mkfifo f; kantiva-cli info f waited for a writer for ever.
TEST_F(CliSongCommandsTest, AFifoIsRefusedAtOnceAsAFileThatCannotBeRead) {
  const std::string fifo = folder.File("song.kan");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const std::string refused =
      "Load Error: Couldn't access file. (" + fifo + ": it is not a regular file)\n";
  const struct {
    std::string arguments, message;
  } cases[] = {
      {"info " + fifo, refused},
      {"resave " + fifo + " " + folder.File("new.kan"), refused},
      {"render " + fifo + " -o " + folder.File("new.wav"),
       refused + "kantiva-cli render: cannot load " + fifo + "\n"},
      {"midi " + fifo + " -o " + folder.File("new.mid"),
       refused + "kantiva-cli midi: cannot load " + fifo + "\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments), 1) << c.arguments;
    EXPECT_EQ(err, c.message) << c.arguments;
  }
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"err", "out", "song.kan"}));
}

// The same text goes to stderr with exit code 1 when the command is missing, but to stdout with 0
// when help was asked for.
TEST_F(CliSongCommandsTest, UsageWithoutACommandGoesToStderr) {
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err.rfind("Usage: kantiva-cli COMMAND", 0), 0u) << err;
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_EQ(out.rfind("Usage: kantiva-cli COMMAND", 0), 0u) << out;
  EXPECT_EQ(err, "");
  EXPECT_EQ(Run("info --json"), 1);  // the option is not a song's name
  EXPECT_EQ(err, "Usage: kantiva-cli info SONG.kan [--json]\n");
}

TEST_F(CliSongCommandsTest, OutputThatCannotBeWrittenFailsTheCommand) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string song = WriteSong("song.kan");
  const struct {
    std::string arguments, name;
  } cases[] = {
      {"info " + song, "info"},
      {"--help", "--help"},
      {"--version", "--version"},
      {"theme " + folder.File("theme"), "theme"},
  };
  for (const auto& c : cases) {
    // On Linux each write to /dev/full fails for lack of space. Output this short can sit in a
    // buffer until it is flushed, so the command has to check the flush before it chooses its exit
    // code. stderr still goes to a normal file, where the message can be read.
    EXPECT_EQ(Run(c.arguments, "/dev/full"), 1) << c.arguments;
    EXPECT_EQ(err, "kantiva-cli " + c.name + ": could not write the output\n") << c.arguments;
  }
}

// Headers that once rendered a gigabyte every half minute without end.
TEST_F(CliSongCommandsTest, RenderRefusesASongLongerThanTheLimitAndSaysHowLong) {
  SongImage image;
  image.tracks[0].records = {{0, 8, 36, 200, 6}};
  image.loop_end = INT32_MAX;
  WriteFileBytes(folder.File("endless.kan"), image.Bytes());
  image.wait = 100;
  image.loop_end = 32;
  WriteFileBytes(folder.File("short.kan"), image.Bytes());
  const std::string wav = folder.File("out.wav");
  const struct {
    std::string arguments;
    int code;
    std::string message;
  } cases[] = {
      {"render " + folder.File("endless.kan") + " -o " + wav, 1,
       "kantiva-cli render: cannot render " + wav +
           ": the render would last 76354:58:28 (h:mm:ss), longer than the limit of 24 hours\n"},
      {"render " + folder.File("endless.kan") + " -o " + wav + " --max-hours 1000", 1,
       "kantiva-cli render: cannot render " + wav +
           ": the render would last 76354:58:28 (h:mm:ss), longer than the limit of 1000 hours\n"},
      {"render " + folder.File("short.kan") + " -o " + wav + " --max-hours 0.001", 1,
       "kantiva-cli render: cannot render " + wav +
           ": the render would last 0:00:05 (h:mm:ss), longer than the limit of 0.001 hours\n"},
      {"render " + folder.File("short.kan") + " -o " + wav + " --max-hours 0", 1,
       "kantiva-cli render: --max-hours takes a number of hours above 0\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments), c.code) << c.arguments;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(wav)) << c.arguments;
  }
  EXPECT_EQ(Run("render " + folder.File("short.kan") + " -o " + wav + " --max-hours 0.002"), 0)
      << err;
  EXPECT_TRUE(fs::exists(wav));
}

// play --from past the loop played a moment of silence and exited 0. The
// refusal comes before any sound card is opened.
TEST_F(CliSongCommandsTest, PlayRefusesAStartAtOrPastTheLoopEnd) {
  SongImage image;
  image.tracks[0].records = {{0, 8, 36, 200, 6}};
  image.loop_start = 8;
  image.loop_end = 32;
  const std::string song = folder.File("song.kan");
  WriteFileBytes(song, image.Bytes());
  const struct {
    const char* from;
    std::string message;
  } cases[] = {
      {"32", "kantiva-cli play: --from 32 is past the song's loop, which ends at step 32\n"},
      {"5000", "kantiva-cli play: --from 5000 is past the song's loop, which ends at step 32\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run("play " + song + " --from " + c.from + " --passes 1"), 1) << c.from;
    EXPECT_EQ(err, c.message) << c.from;
  }
}

// play prints the output's health at the end, and with --verbose first the
// format asked for and obtained (here SDL's dummy driver, from the test's
// environment, with the frames the environment asks for).
TEST_F(CliSongCommandsTest, PlayPrintsTheFormatAndTheHealthOfTheOutput) {
  SongImage image;
  image.tracks[0].records = {{0, 2, 36, 200, 6}};
  image.wait = 20;
  image.loop_end = 4;
  const std::string song = folder.File("song.kan");
  WriteFileBytes(song, image.Bytes());
  setenv("KANTIVA_AUDIO_FRAMES", "512", 1);
  const int code = Run("play " + song + " --passes 1 --verbose");
  unsetenv("KANTIVA_AUDIO_FRAMES");
  ASSERT_EQ(code, 0) << err;
  EXPECT_NE(
      out.find("asked:    dummy, System default, 48000 Hz, 512 frames, 2 channels, 10.7 ms\n"),
      std::string::npos)
      << out;
  EXPECT_NE(
      out.find("obtained: dummy, System default, 48000 Hz, 512 frames, 2 channels, 10.7 ms\n"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("health:   load "), std::string::npos) << out;
  EXPECT_NE(out.find(" late callbacks of "), std::string::npos) << out;
  EXPECT_EQ(Run("play " + song + " --passes 1"), 0) << err;
  EXPECT_EQ(out.find("asked:"), std::string::npos) << out;
  EXPECT_NE(out.find("health:   load "), std::string::npos) << out;
}

// The drivers SDL has, each with "System default" first when it starts (the
// dummy driver always does), and the program's own silent output last.
TEST_F(CliSongCommandsTest, DevicesListsTheDriversWithTheirOutputDevices) {
  ASSERT_EQ(Run("devices"), 0) << err;
  EXPECT_NE(out.find("\ndummy\n  System default\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\ndisk\n  System default\n"), std::string::npos) << out;
  const std::string last = "None (no sound)\n";
  ASSERT_GE(out.size(), last.size());
  EXPECT_EQ(out.substr(out.size() - last.size()), last);
  EXPECT_EQ(Run("devices extra"), 1);
  EXPECT_EQ(err, "kantiva-cli devices: usage: kantiva-cli devices\n");
}

// A 122-byte song rendered a day of sound, a 16.5 GB WAV, until the disk was
// full. The free space is checked first; --force goes on all the same.
TEST_F(CliSongCommandsTest, RenderRefusesAFileThatMayNotFitItsDisk) {
  SmallDisk disk(folder.path() / "disk", size_t(1) << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs CAP_SYS_ADMIN)";
  SongImage image;
  image.tracks[0].records = {{0, 8, 36, 200, 6}};
  image.wait = 100;
  image.loop_end = 100;  // 10 s, then 2 s of ring-out at most: 2.4 MB of WAV
  const std::string song = folder.File("song.kan");
  WriteFileBytes(song, image.Bytes());
  const std::string wav = (disk.path() / "out.wav").string(),
                    flac = (disk.path() / "out.flac").string();
  const std::string too_big = "the file may take up to 2.4 MB but only 1.0 MB are free on its disk";
  const struct {
    std::string arguments;
    int code;
    std::string message;
  } cases[] = {
      {"render " + song + " -o " + wav, 1,
       "kantiva-cli render: cannot render " + wav + ": " + too_big +
           "; --force renders it anyway\n"},
      {"render " + song + " -o " + wav + " --progress", 1,
       "kantiva-cli render: cannot render " + wav + ": " + too_big +
           "; choose another folder or make room on that disk\n"},
      // As if nothing compressed: refused, though it would fit.
      {"render " + song + " -o " + flac, 1,
       "kantiva-cli render: cannot render " + flac + ": " + too_big +
           "; --force renders it anyway\n"},
      // The file may pass the estimate's doubt: the write itself then says why.
      {"render " + song + " -o " + wav + " --force", 1, "the disk is full"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments), c.code) << c.arguments;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.arguments << "\n" << err;
    EXPECT_TRUE(fs::is_empty(disk.path())) << c.arguments;
  }
  EXPECT_EQ(Run("render " + song + " -o " + flac + " --force"), 0) << err;
  EXPECT_TRUE(fs::exists(flac));
}

TEST_F(CliSongCommandsTest, ResaveWritesWhatSaveWritesWithTheMagicChosenAnew) {
  const std::string song = WriteSong("song.kan");
  ASSERT_EQ(Run("resave " + song + " " + folder.File("new.kan")), 0) << err;
  EXPECT_EQ(err, "");
  std::vector<uint8_t> expected = ReadFileBytes(song);
  const std::string magic = "Kan-02";  // no drum track uses drum 12 or above
  // Both names have six characters, so only the first six bytes differ and everything after them
  // must match the input exactly.
  std::copy(magic.begin(), magic.end(), expected.begin());
  EXPECT_EQ(ReadFileBytes(folder.File("new.kan")), expected);

  // Saved again, the file stays the same to the byte.
  ASSERT_EQ(Run("resave " + folder.File("new.kan") + " " + folder.File("again.kan")), 0) << err;
  EXPECT_EQ(ReadFileBytes(folder.File("again.kan")), expected);
}

}  // namespace
