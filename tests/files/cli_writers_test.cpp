// Every command that writes a file, run as a user runs it, against what goes
// wrong on a real disk: a read-only target, a missing folder, a full disk and,
// for the long renders, Ctrl+C, SIGTERM and kill -9. Whatever happens the old
// file stays byte for byte, no temporary file is left and the exit code is 1
// with a message that says why.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "song_test_support.h"
#include "support/cli_path.h"
#include "support/small_disk.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kOldBytes = {'t', 'h', 'e', ' ', 'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};

struct WriterCase {
  const char* name;
  const char* command;   // OUT stands for the output: a file, or the folder theme and bank fill
  const char* output;    // what OUT is, below the test's folder
  const char* target;    // the file checked, below the test's folder
  const char* refusal;   // in the message for a file the user may not write
  const char* full;      // in the message for a full disk
  const char* missing;   // in the message for a missing folder
};

void PrintTo(const WriterCase& writer, std::ostream* out) { *out << writer.name; }

// resave and midi report through the program's message text; the others name the reason.
// The renders pass --force: a disk filling up while they write is what the
// full disk tests here, not the free-space check made before (its own test).
const WriterCase kWriters[] = {
    {"resave", "resave SONG OUT", "out.kan", "out.kan", "Couldn't access file", "Couldn't access file",
     "Couldn't access file"},
    {"midi", "midi SONG -o OUT", "out.mid", "out.mid", "cannot write", "cannot write", "cannot write"},
    {"wav", "render SONG -o OUT --force", "out.wav", "out.wav", "permission denied", "the disk is full",
     "the folder does not exist"},
    {"flac", "render SONG -o OUT --force", "out.flac", "out.flac", "permission denied", "the disk is full",
     "the folder does not exist"},
    {"ogg", "render SONG -o OUT --force", "out.ogg", "out.ogg", "permission denied", "the disk is full",
     "the folder does not exist"},
    {"theme", "theme OUT", "theme", "theme/MUSIC.pbm", "permission denied", "the disk is full", "cannot create"},
    {"bank", "bank OUT", "bank", "bank/cat.wav", "permission denied", "the disk is full", "cannot create"},
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Replace(std::string& text, const std::string& word, const std::string& by) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size())) {
    text.replace(at, word.size(), by);
  }
}

// Files the writers leave behind while they work: "NAME.tmp-PID-N".
std::vector<std::string> Temporaries(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp-") != std::string::npos || name.find(".partial-") != std::string::npos) {
      found.push_back(entry.path().string());
    }
  }
  return found;
}

// A song of a few seconds, and one whose render takes hours of audio (the
// interrupted renders; they never get far).
void WriteSongs(const fs::path& folder) {
  SongImage image;
  image.wait = 100;
  image.loop_end = 32;
  image.tracks[0].records = {{0, 8, 36, 200, 6}};
  WriteFileBytes((folder / "song.kan").string(), image.Bytes());
  image.wait = 2000;
  image.loop_end = 30000;  // 16 hours 40 minutes
  WriteFileBytes((folder / "long.kan").string(), image.Bytes());
}

class CliWritersTest : public testing::TestWithParam<WriterCase> {
 protected:
  void SetUp() override {
    if (!fs::exists(CliPath())) GTEST_SKIP() << "kantiva-cli not built";
    WriteSongs(folder.path());
  }

  std::string CommandLine(const fs::path& base, const char* song = "song.kan") const {
    std::string command = GetParam().command;
    Replace(command, "SONG", (folder.path() / song).string());
    Replace(command, "OUT", (base / GetParam().output).string());
    return cli.string() + " " + command;
  }

  // Runs the case's command with its output below base; stdout and stderr land in out and err.
  int Run(const fs::path& base) {
    const std::string shell =
        "timeout 60 " + CommandLine(base) + " >" + folder.File("stdout") + " 2>" + folder.File("err");
    const int status = std::system(shell.c_str());
    out = ReadText(folder.File("stdout"));
    err = ReadText(folder.File("err"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The output made once, its target then holding the old bytes.
  void MakeOldTarget(const fs::path& base) {
    ASSERT_EQ(Run(base), 0) << err;
    WriteFileBytes((base / GetParam().target).string(), kOldBytes);
  }

  void ExpectFailedAndKept(int code, const fs::path& base, const char* message) {
    EXPECT_EQ(code, 1) << err;
    EXPECT_NE(err.find(message), std::string::npos) << err;
    EXPECT_EQ(out, "");  // no library prints a complaint of its own
    EXPECT_EQ(ReadFileBytes((base / GetParam().target).string()), kOldBytes);
    EXPECT_EQ(Temporaries(base), std::vector<std::string>{});
  }

  ScratchFolder folder;
  std::string out, err;
  fs::path cli = CliPath();
};

TEST_P(CliWritersTest, AReadOnlyTargetIsRefusedAndKept) {
  const fs::path base = folder.path() / "out";
  fs::create_directory(base);
  MakeOldTarget(base);
  chmod((base / GetParam().target).c_str(), 0444);
  // The build tree may lie in a folder only its owner can enter.
  fs::copy_file(cli, folder.path() / "kantiva-cli");
  cli = folder.path() / "kantiva-cli";
  GiveToUnprivilegedUser(folder.path());
  RunUnprivileged([&] {
    ExpectFailedAndKept(Run(base), base, GetParam().refusal);
    struct stat info;
    ASSERT_EQ(stat((base / GetParam().target).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
  });
}

TEST_P(CliWritersTest, AMissingFolderIsReported) {
  // theme and bank make their folders, so theirs lies below a file.
  WriteFileBytes(folder.File("a-file"), kOldBytes);
  const fs::path base = folder.path() / (std::string(GetParam().output) == GetParam().target ? "missing" : "a-file");
  EXPECT_EQ(Run(base), 1) << err;
  EXPECT_NE(err.find(GetParam().missing), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(folder.path() / "missing"));
  EXPECT_EQ(ReadFileBytes(folder.File("a-file")), kOldBytes);
  EXPECT_EQ(Temporaries(folder.path()), std::vector<std::string>{});
}

TEST_P(CliWritersTest, AFullDiskKeepsTheOldFile) {
  SmallDisk disk(folder.path() / "disk", size_t(16) << 20);  // bank needs 10 MiB
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs CAP_SYS_ADMIN)";
  MakeOldTarget(disk.path());
  disk.Fill();
  ExpectFailedAndKept(Run(disk.path()), disk.path(), GetParam().full);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, CliWritersTest, testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

// A render's format and the signal that stops it.
struct StopCase {
  const char* format;
  int signal;
  const char* signal_name;
};
void PrintTo(const StopCase& c, std::ostream* out) { *out << c.format << " " << c.signal_name; }

std::vector<StopCase> EveryFormatAndSignal() {
  std::vector<StopCase> cases;
  for (const char* format : {"wav", "flac", "ogg"}) {
    cases.push_back({format, SIGINT, "SIGINT"});
    cases.push_back({format, SIGTERM, "SIGTERM"});
    cases.push_back({format, SIGKILL, "SIGKILL"});
  }
  return cases;
}

// The renders are the writers that run long enough to be stopped.
class CliInterruptedRenderTest : public testing::TestWithParam<StopCase> {
 protected:
  void SetUp() override {
    if (!fs::exists(CliPath())) GTEST_SKIP() << "kantiva-cli not built";
    WriteSongs(folder.path());
    target = folder.path() / (std::string("out.") + GetParam().format);
    WriteFileBytes(target.string(), kOldBytes);
  }

  // Starts the long render, waits for its temporary file, sends the signal and
  // gives the exit status.
  int RenderAndStop(int signal) {
    const std::string shell = "exec " + CliPath().string() + " render " + folder.File("long.kan") + " -o " +
                              target.string() + " 2>" + folder.File("err");
    const pid_t child = fork();
    if (child == 0) {
      execl("/bin/sh", "sh", "-c", shell.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Temporaries(folder.path()).empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(Temporaries(folder.path()).empty()) << "the render never started";
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    err = ReadText(folder.File("err"));
    return status;
  }

  ScratchFolder folder;
  fs::path target;
  std::string err;
};

TEST_P(CliInterruptedRenderTest, StoppingARenderLeavesTheOldFileAndNoTemporary) {
  const int signal = GetParam().signal;
  const int status = RenderAndStop(signal);
  EXPECT_EQ(ReadFileBytes(target.string()), kOldBytes);
  if (signal == SIGKILL) {
    // Nothing runs after kill -9: the next write to the target clears what it left.
    EXPECT_TRUE(WIFSIGNALED(status));
    const std::string again = CliPath().string() + " render " + folder.File("song.kan") + " -o " + target.string();
    ASSERT_EQ(std::system(again.c_str()), 0);
    EXPECT_NE(ReadFileBytes(target.string()), kOldBytes);
  } else {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(err, "kantiva-cli render: interrupted; the file being written was removed\n");
  }
  EXPECT_EQ(Temporaries(folder.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryFormatAndSignal, CliInterruptedRenderTest, testing::ValuesIn(EveryFormatAndSignal()),
                         [](const auto& info) {
                           return std::string(info.param.format) + "_" + info.param.signal_name;
                         });

}  // namespace
