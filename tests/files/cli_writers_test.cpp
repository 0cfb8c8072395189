// Every command that writes a file, run as a user runs it, against what goes
// wrong on a real disk: a read-only target, a missing folder, a full disk and,
// for the long renders, Ctrl+C, SIGTERM and kill -9. Whatever happens the old
// file stays byte for byte, no temporary file is left and the exit code is 1
// with a message that says why.
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "song_test_support.h"
#include "support/cli_path.h"
#include "support/small_disk.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kOldBytes = {'t', 'h', 'e', ' ', 'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};

struct WriterCase {
  const char* name;
  const char* command;  // OUT stands for the output: a file, or the folder theme and bank fill
  const char* output;   // what OUT is, below the test's folder
  const char* target;   // the file checked, below the test's folder
  const char* refusal;  // in the message for a file the user may not write
  const char* full;     // in the message for a full disk
  const char* missing;  // in the message for a missing folder
};

void PrintTo(const WriterCase& writer, std::ostream* out) { *out << writer.name; }

// Every writer names the reason after its message. The renders pass --force:
// a disk filling up while they write is what the full disk tests here, not the
// free-space check made before (its own test).
const WriterCase kWriters[] = {
    {"resave", "resave SONG OUT", "out.kan", "out.kan", "permission denied", "the disk is full",
     "the folder MISSING does not exist"},
    {"midi", "midi SONG -o OUT", "out.mid", "out.mid", "permission denied",
     "bytes free on its disk",
     "the folder MISSING does not exist"},  // midi measures the free space before it writes
    {"wav", "render SONG -o OUT --force", "out.wav", "out.wav", "permission denied",
     "the disk is full", "the folder MISSING does not exist"},
    {"flac", "render SONG -o OUT --force", "out.flac", "out.flac", "permission denied",
     "the disk is full", "the folder MISSING does not exist"},
    {"ogg", "render SONG -o OUT --force", "out.ogg", "out.ogg", "permission denied",
     "the disk is full", "the folder MISSING does not exist"},
    {"theme", "theme OUT", "theme", "theme/MUSIC.pbm", "permission denied", "the disk is full",
     "cannot create"},
    {"bank", "bank OUT", "bank", "bank/cat.wav", "permission denied", "the disk is full",
     "cannot create"},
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

  std::string CommandLine(const fs::path& base, const std::string& output = "") const {
    std::string command = GetParam().command;
    Replace(command, "SONG", (folder.path() / "song.kan").string());
    Replace(command, "OUT", (base / (output.empty() ? GetParam().output : output)).string());
    return cli.string() + " " + command;
  }

  // Whether the case writes one file (not a folder of them).
  bool WritesAFile() const { return std::string(GetParam().output) == GetParam().target; }

  // Runs the case's command with its output below base; stdout and stderr land in out and err.
  int Run(const fs::path& base, const std::string& output = "") {
    const std::string shell = "timeout 60 " + CommandLine(base, output) + " >" +
                              folder.File("stdout") + " 2>" + folder.File("err");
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
  const fs::path base = folder.path() / (WritesAFile() ? "missing" : "a-file");
  EXPECT_EQ(Run(base), 1) << err;
  std::string missing = GetParam().missing;
  Replace(missing, "MISSING", base.string());
  EXPECT_NE(err.find(missing), std::string::npos) << err;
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

TEST_P(CliWritersTest, AReadOnlyDiskIsNamed) {
  SmallDisk disk(folder.path() / "disk", size_t(16) << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs CAP_SYS_ADMIN)";
  MakeOldTarget(disk.path());
  ASSERT_TRUE(disk.MakeReadOnly());
  ExpectFailedAndKept(Run(disk.path()), disk.path(), "the disk is read-only");
}

// Once a closed stderr ("2>&-") gave the temporary file descriptor 2, and the
// progress lines went into the samples; a closed stdout took the theme's
// "images written" line. Every file must come out as with all three open.
TEST_P(CliWritersTest, ClosedStandardStreamsNeverReachTheFiles) {
  const std::string progress =
      std::string(GetParam().command).rfind("render", 0) == 0 ? " --progress" : "";
  const fs::path open = folder.path() / "open";
  fs::create_directory(open);
  ASSERT_EQ(std::system((CommandLine(open) + progress + " >/dev/null 2>&1").c_str()), 0);
  for (const char* closing : {"2>&-", ">&-", "<&- >&- 2>&-"}) {
    const fs::path closed = folder.path() / "closed";
    fs::remove_all(closed);
    fs::create_directory(closed);
    const int status = std::system((CommandLine(closed) + progress + " " + closing).c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << closing << ": " << status;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(open)) {
      if (!entry.is_regular_file()) continue;
      ++files;
      const fs::path twin = closed / entry.path().lexically_relative(open);
      ASSERT_TRUE(fs::exists(twin)) << closing << ": " << twin;
      // Ogg streams take a random serial number, so only their sizes are alike.
      if (entry.path().extension() == ".ogg") {
        EXPECT_EQ(fs::file_size(twin), entry.file_size()) << closing << ": " << twin;
      } else {
        EXPECT_EQ(ReadFileBytes(twin.string()), ReadFileBytes(entry.path().string()))
            << closing << ": " << twin;
      }
    }
    EXPECT_GT(files, 0u);
  }
}

// The writers of one file: theme and bank write folders of short names of their own.
class CliFileWritersTest : public CliWritersTest {};

std::vector<WriterCase> FileWriters() {
  std::vector<WriterCase> rows;
  for (const WriterCase& row : kWriters) {
    if (std::string(row.output) == row.target) rows.push_back(row);
  }
  return rows;
}

// A name of 255 bytes is legal; its temporary once was not.
TEST_P(CliFileWritersTest, TheLongestLegalNameIsWritten) {
  const std::string extension = fs::path(GetParam().output).extension().string();
  const std::string name = std::string(NAME_MAX - extension.size(), 'n') + extension;
  const fs::path base = folder.path() / "out";
  fs::create_directory(base);
  EXPECT_EQ(Run(base, name), 0) << err;
  EXPECT_GT(fs::file_size(base / name), 0u);
  EXPECT_EQ(Temporaries(base), std::vector<std::string>{});
}

// Saving to a link that names a file not made yet makes that file and keeps
// the link; a link into a folder that is not there is refused by the folder's name.
TEST_P(CliFileWritersTest, ADanglingLinkIsWrittenThrough) {
  const fs::path base = folder.path() / "out";
  fs::create_directories(base / "real");
  const std::string made = "real/made" + fs::path(GetParam().output).extension().string();
  fs::create_symlink(made, base / GetParam().output);
  EXPECT_EQ(Run(base), 0) << err;
  EXPECT_TRUE(fs::is_symlink(base / GetParam().output));
  EXPECT_GT(fs::file_size(base / made), 0u);

  fs::remove(base / GetParam().output);
  fs::create_symlink("gone/made.x", base / GetParam().output);
  EXPECT_EQ(Run(base), 1) << err;
  EXPECT_NE(err.find("the folder " + (base / "gone").string() + " does not exist"),
            std::string::npos)
      << err;
  EXPECT_TRUE(fs::is_symlink(base / GetParam().output));
  EXPECT_FALSE(fs::exists(base / "gone"));
  EXPECT_EQ(Temporaries(base), std::vector<std::string>{});
}

// A FIFO named as the output would leave its reader waiting; it is refused by what it is.
TEST_P(CliWritersTest, AFifoTargetIsRefusedByWhatItIs) {
  const fs::path base = folder.path() / "out";
  fs::create_directory(base);
  const std::string fifo = WritesAFile() ? GetParam().output : "fifo";
  ASSERT_EQ(mkfifo((base / fifo).c_str(), 0644), 0);
  EXPECT_EQ(Run(base, fifo), 1) << err;
  EXPECT_NE(err.find(WritesAFile() ? "it is not a regular file" : "it is not a folder"),
            std::string::npos)
      << err;
  EXPECT_EQ(fs::status(base / fifo).type(), fs::file_type::fifo);
  EXPECT_EQ(Temporaries(base), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, CliWritersTest, testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EveryFileWriter, CliFileWritersTest, testing::ValuesIn(FileWriters()),
                         [](const auto& info) { return std::string(info.param.name); });

// theme and bank fill a folder: "" names none (bank once filled the current
// folder with 145 files), and a run stopped half-way must leave the old
// folder whole rather than part old, part new.
struct FolderWriterCase {
  const char* name;
  const char* command;
};

void PrintTo(const FolderWriterCase& writer, std::ostream* out) { *out << writer.name; }

const FolderWriterCase kFolderWriters[] = {{"theme", "theme"}, {"bank", "bank"}};

class CliFolderWritersTest : public testing::TestWithParam<FolderWriterCase> {
 protected:
  void SetUp() override {
    if (!fs::exists(CliPath())) GTEST_SKIP() << "kantiva-cli not built";
  }

  // Every file below `dir` by its path there, with its bytes.
  static std::map<std::string, std::vector<uint8_t>> Files(const fs::path& dir) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (entry.is_regular_file())
        files[entry.path().lexically_relative(dir).string()] = ReadFileBytes(entry.path().string());
    }
    return files;
  }

  ScratchFolder folder;
};

TEST_P(CliFolderWritersTest, AnEmptyFolderNameIsRefused) {
  const std::string shell = "cd " + folder.path().string() + " && " + CliPath().string() + " " +
                            GetParam().command + " '' >out 2>err";
  const int status = std::system(shell.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(ReadText(folder.path() / "err"),
            std::string("kantiva-cli ") + GetParam().command + ": the folder name is empty\n");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"err", "out"}));
}

TEST_P(CliFolderWritersTest, AStoppedRunLeavesTheOldFolderWholeAndTheNextRunClearsUp) {
  const fs::path out = folder.path() / "out";
  const std::string command =
      CliPath().string() + " " + GetParam().command + " " + out.string() + " >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto fresh = Files(out);
  for (const auto& [name, bytes] : fresh) WriteFileBytes((out / name).string(), kOldBytes);
  const auto old = Files(out);

  // Stopped once a few files of the new run are written, wherever they lie.
  const pid_t child = fork();
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  auto NewFilesWritten = [&] {
    size_t count = 0;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder.path(), error);
         !error && it != fs::end(it); it.increment(error)) {
      std::error_code ignored;
      count += it->is_regular_file(ignored) && it->file_size(ignored) > kOldBytes.size();
    }
    return count;
  };
  while (NewFilesWritten() < 3 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  const auto after = Files(out);
  EXPECT_TRUE(after == old || after == fresh) << "the folder holds old and new files";

  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Files(out), fresh);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"out"});  // nothing left beside it
}

TEST_P(CliFolderWritersTest, FilesOfTheUsersOwnStayInTheFolder) {
  const fs::path out = folder.path() / "out";
  const std::string command =
      CliPath().string() + " " + GetParam().command + " " + out.string() + " >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto fresh = Files(out);
  for (const auto& [name, bytes] : fresh) WriteFileBytes((out / name).string(), kOldBytes);
  WriteFileBytes((out / "mine.txt").string(), kOldBytes);
  ASSERT_EQ(std::system(command.c_str()), 0);
  auto expected = fresh;
  expected["mine.txt"] = kOldBytes;
  EXPECT_EQ(Files(out), expected);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"out"});
}

INSTANTIATE_TEST_SUITE_P(EveryFolderWriter, CliFolderWritersTest, testing::ValuesIn(kFolderWriters),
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
    const std::string shell = "exec " + CliPath().string() + " render " + folder.File("long.kan") +
                              " -o " + target.string() + " 2>" + folder.File("err");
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
    const std::string again =
        CliPath().string() + " render " + folder.File("song.kan") + " -o " + target.string();
    ASSERT_EQ(std::system(again.c_str()), 0);
    EXPECT_NE(ReadFileBytes(target.string()), kOldBytes);
  } else {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(err, "kantiva-cli render: interrupted; the file being written was removed\n");
  }
  EXPECT_EQ(Temporaries(folder.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryFormatAndSignal, CliInterruptedRenderTest,
                         testing::ValuesIn(EveryFormatAndSignal()), [](const auto& info) {
                           return std::string(info.param.format) + "_" + info.param.signal_name;
                         });

}  // namespace
