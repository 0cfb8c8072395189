/*
 * Drives the window's audio export from its settings to the finished file. The settings become the
 * argument list of the command line's render, are checked against a song's loop and wait, and are
 * then handed with the song to a job that works on after Start returns. The tests poll State until
 * it leaves Running, and then look at the error text, the length and the output file. Each fixture
 * test works in a temporary folder of its own, so listing that folder shows what a job left
 * behind.
 */
#include "dialogs/audio_export_job.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/atomic_file.h"
#include "files/audio_export.h"
#include "files/song_writer.h"
#include "support/cli_path.h"
#include "support/small_disk.h"
#include "support/song_fixture.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector and no error, so two missing files would
// compare equal; a caller has to check the size as well.
std::vector<char> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Waits for the worker, as the window's timer does, without a deadline of
// its own: ctest's timeout ends a hung render.
AudioExportState WaitForEnd(const AudioExportJob& job) {
  while (job.State() == AudioExportState::Running)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return job.State();
}

class AudioExportJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array;
    // folder_ copies the name before the array goes out of scope.
    char pattern[] = "/tmp/kantiva-audio-job-XXXXXX";
    folder_ = mkdtemp(pattern);
    song_ = MakeResetSong();
    // One pass is 16 steps of 60 ms, or 0.96 s, and the lengths in the tests below follow from it:
    // 4 passes are 3.84 s.
    song_->info.wait = 60;
    song_->info.loop_start = 0;
    song_->info.loop_end = 16;
    // x takes the even steps 0 to 14 for track 0 and x + 1 the odd steps for track 1, so each step
    // of the loop has a record, and muting one track still leaves the other to render.
    for (int x = 0; x < 16; x += 2) {
      PlaceRecord(*song_, 0, TestRecord{x, 2, uint8_t(36 + x), 200, 6});
      PlaceRecord(*song_, 1, TestRecord{x + 1, 1, uint8_t(48 + x), 180, 2});
    }
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    return names;
  }

  std::string folder_;
  std::unique_ptr<Song> song_;
};

TEST(AudioExportSettings, BecomeTheRenderCommandsArguments) {
  AudioExportSettings s;
  s.path = "/out/a.wav";
  using Args = std::vector<std::string>;
  EXPECT_EQ(RenderArguments("/tmp/x.kan", s),
            (Args{"render", "/tmp/x.kan", "-o", "/out/a.wav", "--rate", "48000", "--progress"}));
  s.passes = 3;
  s.fade_seconds = 2.5;
  s.rate = 44100;
  // The flags count from 0 and the labels from 1: index 1 becomes "2", 8 becomes "Q" and 15
  // becomes "I".
  s.mute[1] = s.mute[8] = s.mute[15] = true;
  EXPECT_EQ(RenderArguments("/tmp/x.kan", s),
            (Args{"render", "/tmp/x.kan", "-o", "/out/a.wav", "--rate", "44100", "--passes", "3",
                  "--fade", "2.5", "--mute", "2,Q,I", "--progress"}));
  s.loop = true;  // the loop is written once: passes and fade do not apply
  EXPECT_EQ(RenderArguments("/tmp/x.kan", s),
            (Args{"render", "/tmp/x.kan", "-o", "/out/a.wav", "--rate", "44100", "--loop", "--mute",
                  "2,Q,I", "--progress"}));
}

TEST(AudioExportSettings, AreCheckedAgainstTheSong) {
  SongInfo info;
  info.loop_start = 0;
  info.loop_end = 64;
  struct Case {
    const char* why;
    std::string path;
    bool loop;
    int32_t loop_start, loop_end;
    uint16_t wait;
    bool accepted;
  } cases[] = {
      {"wav", "a.wav", false, 0, 64, 128, true},
      {"flac and ogg in any case", "a.FLAC", true, 0, 64, 128, true},
      {"another extension", "a.mp3", false, 0, 64, 128, false},
      {"loop points need a loop range", "a.ogg", true, 64, 64, 128, false},
      {"loop points need a loop from step 0 on", "a.ogg", true, -4, 64, 128, false},
      {"without loop points any range plays", "a.ogg", false, 64, 64, 128, true},
      {"a wait of 0 never advances", "a.wav", false, 0, 64, 0, false},
  };
  // The cases share info, so each one sets anew the three fields it varies. An empty result from
  // the check means accepted.
  for (const Case& c : cases) {
    AudioExportSettings s;
    s.path = c.path;
    s.loop = c.loop;
    info.loop_start = c.loop_start;
    info.loop_end = c.loop_end;
    info.wait = c.wait;
    EXPECT_EQ(CheckAudioExportSettings(s, info).empty(), c.accepted) << c.why;
  }
}

// The window's export and the command line's render of the saved song are
// one and the same file.
TEST_F(AudioExportJobTest, AFinishedExportEqualsTheCommandLinesRender) {
  struct Case {
    const char* name;
    int passes;
    double fade;
    bool loop;
    int rate;
    const char* cli_options;
  } cases[] = {
      {"faded.wav", 2, 0.5, false, 44100, "--passes 2 --fade 0.5 --rate 44100 --mute 2"},
      {"looped.flac", 1, 0, true, 48000, "--loop --rate 48000 --mute 2"},
  };
  const std::string saved = Path("saved.kan");
  ASSERT_TRUE(WriteFileAtomically(saved.c_str(), EncodeSong(*song_)));
  for (const Case& c : cases) {
    AudioExportSettings s;
    s.path = Path(std::string("window-") + c.name);
    s.passes = c.passes;
    s.fade_seconds = c.fade;
    s.loop = c.loop;
    s.rate = c.rate;
    // Index 1 is the track that cli_options calls 2; the settings and the options must stay in
    // step, or the two files differ.
    s.mute[1] = true;
    AudioExportJob job;
    std::string error;
    ASSERT_TRUE(job.Start(CliPath().string(), *song_, s, &error)) << error;
    ASSERT_EQ(WaitForEnd(job), AudioExportState::Finished) << job.Error();
    EXPECT_EQ(job.Percent(), 100);

    const std::string cli_out = Path(std::string("cli-") + c.name);
    std::string command =
        CliPath().string() + " render " + saved + " -o " + cli_out + " " + c.cli_options;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<char> window = Bytes(s.path);
    EXPECT_GT(window.size(), 1000u) << c.name;
    EXPECT_TRUE(window == Bytes(cli_out)) << c.name << " differs from " << command;
    double seconds = 0;
    ASSERT_TRUE(AudioFileSeconds(s.path.c_str(), &seconds)) << c.name;
    EXPECT_NEAR(job.Seconds(), seconds, 0.0005) << c.name;
  }
}

TEST_F(AudioExportJobTest, CancelLeavesNoFile) {
  AudioExportSettings s;
  s.path = Path("long.wav");
  s.passes = 20000;  // minutes of sound: far from done when Cancel comes
  AudioExportJob job;
  std::string error;
  ASSERT_TRUE(job.Start(CliPath().string(), *song_, s, &error)) << error;
  // Cancel has to come while the render is under way, hence the wait for 1 percent. Testing State
  // as well ends the loop if the job stops early; the Cancelled check then fails instead of the
  // test hanging.
  while (job.State() == AudioExportState::Running && job.Percent() < 1) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  job.Cancel();
  EXPECT_EQ(WaitForEnd(job), AudioExportState::Cancelled) << job.Error();
  // gtest evaluates the streamed text only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Files().empty()) << "left behind: " << Files().front();
}

TEST_F(AudioExportJobTest, AFailedRenderSaysWhyAndLeavesNoFile) {
  AudioExportSettings s;
  s.path = Path("missing-folder/out.wav");
  AudioExportJob job;
  std::string error;
  // Start succeeds although the folder is missing: the failure shows only once the job runs, so
  // the reason is read from Error() and not from the error string.
  ASSERT_TRUE(job.Start(CliPath().string(), *song_, s, &error)) << error;
  EXPECT_EQ(WaitForEnd(job), AudioExportState::Failed);
  EXPECT_NE(job.Error().find("out.wav"), std::string::npos) << job.Error();
  EXPECT_TRUE(Files().empty());

  AudioExportJob without_cli;
  // A missing command line program is caught by Start itself, which returns false and fills error.
  // The message names kantiva-cli although the path says no-such-cli, so it is more than an echo
  // of the path.
  EXPECT_FALSE(without_cli.Start(Path("no-such-cli"), *song_, s, &error));
  EXPECT_NE(error.find("kantiva-cli"), std::string::npos);
}

// The window runs the command line's render, so its refusal of a file that
// may not fit the disk reaches the window's message, with both figures and
// what the user can do there (the window has no --force).
TEST_F(AudioExportJobTest, AFileTooBigForItsDiskIsRefusedWithBothFigures) {
  // 256 << 10 is 262144 bytes, which the message gives as 262.1 kB, counting 1000 bytes to the kB.
  // As a local, disk is destroyed before TearDown removes the folder around it.
  SmallDisk disk(fs::path(folder_) / "disk", size_t(256) << 10);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs CAP_SYS_ADMIN)";
  AudioExportSettings s;
  s.path = (disk.path() / "out.wav").string();
  s.passes = 4;  // 3.84 s of sound and up to 2 s of ring-out: 1.1 MB of WAV
  AudioExportJob job;
  std::string error;
  ASSERT_TRUE(job.Start(CliPath().string(), *song_, s, &error)) << error;
  EXPECT_EQ(WaitForEnd(job), AudioExportState::Failed);
  EXPECT_EQ(job.Error(),
            "cannot render " + s.path +
                ": the file may take up to 1.2 MB but only 262.1 kB are free on its disk; "
                "choose another folder or make room on that disk");
  EXPECT_TRUE(fs::is_empty(disk.path()));
}

}  // namespace
