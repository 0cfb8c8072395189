// Writing the bank out for listening, as `kantiva-cli bank DIR` does.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "bank/bank_samples.h"
#include "sound/bank_export.h"
#include "support/cli_path.h"

using namespace banktest;
namespace fs = std::filesystem;

namespace {

fs::path MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "kantiva-bank-XXXXXX").string();
  // mkdtemp writes the real name over the X's in the string's own buffer, so pattern names the new
  // directory by the time the path is built. On failure the result is an empty path.
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempDir();
    // A fatal failure here skips the test body, which would otherwise build its paths relative to
    // the working directory.
    ASSERT_FALSE(root_.empty());
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

// One export shared by the tests that read what it wrote.
class ExportedBank : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The outcome is kept in exported_ so that SetUp
  // can fail each test; without a temporary directory the export is not tried.
  static void SetUpTestSuite() {
    root_ = new fs::path(MakeTempDir());
    exported_ = !root_->empty() && ExportSoundBank((*root_ / "out").string());
  }
  static void TearDownTestSuite() {
    if (!root_->empty()) fs::remove_all(*root_);
    delete root_;
  }
  void SetUp() override { ASSERT_TRUE(exported_); }

  static fs::path Dir() { return *root_ / "out"; }
  static inline fs::path* root_ = nullptr;
  static inline bool exported_ = false;
};

// A file that cannot be opened reads as an empty string, so a missing export shows up as a failed
// comparison in the caller.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST_F(ExportedBank, WritesEveryWaveformDrumAndClick) {
  fs::path dir = Dir();
  for (int w = 0; w < 100; ++w) {
    char name[32];
    std::snprintf(name, sizeof name, "wave-%02d.wav", w);
    std::string wav = ReadAll(dir / "waves" / name);
    ASSERT_EQ(wav.size(), 44u + 2 * 44100) << name;  // one second, 16-bit mono at 44100 Hz
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
  }
  for (const char* drum : DRUM_NAMES) {
    auto image = Resource(drum);
    EXPECT_EQ(ReadAll(dir / "drums" / (std::string(drum) + ".wav")),
              std::string(image.begin(), image.end()))
        << drum;
  }
  for (const char* name : {"metro01", "metro02", "cat"}) {
    EXPECT_TRUE(fs::is_regular_file(dir / (std::string(name) + ".wav"))) << name;
  }
  // The loop above finds a file for each drum name; the count shows that the folder holds nothing
  // else.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "drums"), fs::directory_iterator()), 42);
}

// Middle C at 44100 Hz: a cycle every 168.56 samples, so the sine (waveform 0)
// crosses zero upwards about 261 times in the second.
TEST_F(ExportedBank, HeldWaveformSoundsAtMiddleC) {
  std::string wav = ReadAll(Dir() / "waves" / "wave-00.wav");
  int crossings = 0;
  int16_t previous = 0;
  // Samples begin after the 44-byte header, two bytes each, low byte first.
  for (size_t i = 44; i + 1 < wav.size(); i += 2) {
    // The casts to uint8_t stop a negative char from spreading its sign over the high byte: 0x9C
    // and 0xFF join to 0xFF9C, which is -100.
    auto s =
        static_cast<int16_t>(static_cast<uint8_t>(wav[i]) | static_cast<uint8_t>(wav[i + 1]) << 8);
    // Only a step from below zero counts. As previous starts at 0, the rise at the very start is
    // not a crossing.
    if (previous < 0 && s >= 0) ++crossings;
    previous = s;
  }
  EXPECT_NEAR(crossings, 261, 1);
}

// A plain file stands where a directory is needed, first as the parent and then as the target
// itself. This fails whatever rights the user running the tests has.
TEST_F(ExportTest, FailsWhenTheFolderCannotBeMade) {
  fs::path file = root_ / "plain-file";
  std::ofstream(file) << "x";
  EXPECT_FALSE(ExportSoundBank((file / "bank").string()));
  EXPECT_FALSE(ExportSoundBank(file.string()));
}

TEST_F(ExportTest, CommandExitCodes) {
  fs::path cli = CliPath();
  if (!fs::exists(cli)) GTEST_SKIP() << "kantiva-cli not built";
  fs::path file = root_ / "plain-file";
  std::ofstream(file) << "x";
  std::string ok = cli.string() + " bank " + (root_ / "out").string() + " 2>/dev/null";
  std::string bad =
      cli.string() + " bank " + (file / "bank").string() + " 2>" + (root_ / "err").string();
  // A status of 0 already means a normal exit with code 0, so it can be compared directly.
  EXPECT_EQ(std::system(ok.c_str()), 0);
  EXPECT_TRUE(fs::is_regular_file(root_ / "out" / "drums" / "Bass01.wav"));
  int status = std::system(bad.c_str());
  // std::system returns a wait status, not the exit code, so the 1 has to be unpacked; a command
  // killed by a signal fails the first half.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  // The second command's error output was redirected to this file so that its message can be
  // checked.
  EXPECT_NE(ReadAll(root_ / "err").find("cannot"), std::string::npos);
}
