/*
 * Renders a song to an audio file by running kantiva-cli as a child process and following what it
 * prints. Start writes a copy of the song, spawns the child with its stderr on a pipe and hands
 * the read end to a worker thread. The worker runs Follow, which sorts the lines into percent,
 * length and error text, and then Reap, which collects the child, deletes the copy and publishes
 * the final state. Cancel only flags and signals, so the outcome is still decided in Reap.
 */
#include "dialogs/audio_export_job.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "base/atomic_file.h"
#include "base/paths.h"
#include "files/audio_export.h"
#include "files/song_writer.h"

extern char** environ;

namespace {

constexpr const char* TRACK_LETTERS = "12345678QWERTYUI";
constexpr const char* CLI_ERROR_PREFIX = "kantiva-cli render: ";

// Seconds as the command line reads them, whatever the user's locale.
std::string SecondsText(double seconds) {
  // The shortest exact form of a double takes at most 24 characters, so 32 are enough.
  char text[32];
  auto result = std::to_chars(text, text + sizeof text, seconds);
  return std::string(text, result.ptr);
}

std::string MakeCopyFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // mkdtemp replaces the X's in this very string, so on success pattern holds the folder's real
  // name. An empty TMPDIR counts as unset.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kantiva-export-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

// "N%" alone on a line; -1 for any other line.
int PercentOfLine(const std::string& line) {
  if (line.size() < 2 || line.back() != '%') return -1;
  int value = -1;
  auto result = std::from_chars(line.data(), line.data() + line.size() - 1, value);
  // The number must reach right up to the "%": "45%" gives 45, while "45.5%" stops at the point
  // and gives -1.
  return result.ptr == line.data() + line.size() - 1 ? value : -1;
}

// The length that follows the last "N%" line, "length S" in seconds.
bool LengthOfLine(const std::string& line, double* seconds) {
  constexpr std::string_view PREFIX = "length ";
  if (line.compare(0, PREFIX.size(), PREFIX) != 0) return false;
  auto result = std::from_chars(line.data() + PREFIX.size(), line.data() + line.size(), *seconds);
  return result.ec == std::errc() && result.ptr == line.data() + line.size();
}

}  // namespace

// Applies the limits that the render command itself enforces, so a bad setting gets its message
// without a process being started.
std::string CheckAudioExportSettings(const AudioExportSettings& s, const SongInfo& info) {
  AudioFileType type;
  if (!AudioFileTypeFromPath(s.path, &type))
    return "The file name must end in .wav, .flac or .ogg.";
  if (s.rate != 44100 && s.rate != 48000) return "The rate is 44100 or 48000.";
  if (s.passes < 1 || s.passes > 65535) return "Passes must be in range (1-65535).";
  if (s.fade_seconds < 0) return "The fade-out cannot be negative.";
  if (info.wait == 0) return "The song's wait is 0, so it never advances.";
  if (s.loop && (info.loop_end <= info.loop_start || info.loop_start < 0)) {
    return "Loop points need a loop range that starts at step 0 or later and ends after its start.";
  }
  return "";
}

std::vector<std::string> RenderArguments(const std::string& song_copy,
                                         const AudioExportSettings& s) {
  std::vector<std::string> args = {"render", song_copy, "-o",
                                   s.path,   "--rate",  std::to_string(s.rate)};
  // The loop is written once, so passes and fade do not apply to it.
  if (s.loop) {
    args.push_back("--loop");
  } else {
    if (s.passes != 1) args.insert(args.end(), {"--passes", std::to_string(s.passes)});
    if (s.fade_seconds > 0) args.insert(args.end(), {"--fade", SecondsText(s.fade_seconds)});
  }
  std::string muted;
  // Builds the list that ParseMuteList reads back: tracks 0 and 8 muted give "1,Q". The letters
  // must stay in the same order on both sides.
  for (int t = 0; t < TRACK_COUNT; ++t) {
    if (!s.mute[size_t(t)]) continue;
    if (!muted.empty()) muted += ',';
    muted += TRACK_LETTERS[t];
  }
  if (!muted.empty()) args.insert(args.end(), {"--mute", muted});
  args.push_back("--progress");
  return args;
}

std::string DefaultCliPath() { return ExecutableFolder() + "/kantiva-cli"; }

AudioExportJob::~AudioExportJob() {
  // Destroying a std::thread that is still joinable terminates the program, so the worker is
  // always joined. This waits until the child has ended.
  if (!worker_.joinable()) return;
  Cancel();
  worker_.join();
}

bool AudioExportJob::Start(const std::string& cli, const Song& song,
                           const AudioExportSettings& settings, std::string* error) {
  // The worker stays joinable after the render is over, since only the destructor joins it; a
  // second Start on the same job is therefore refused.
  if (worker_.joinable()) return false;
  path_ = settings.path;
  if (::access(cli.c_str(), X_OK) != 0) {
    *error = "kantiva-cli, which renders the file, was not found at " + cli + ".";
    return false;
  }
  copy_folder_ = MakeCopyFolder();
  std::string copy = copy_folder_ + "/song.kan";
  // The song is encoded here, on the caller's thread, so later edits cannot reach the render.
  if (copy_folder_.empty() || !WriteFileAtomically(copy.c_str(), EncodeSong(song))) {
    if (!copy_folder_.empty()) std::filesystem::remove_all(copy_folder_);
    *error = "The copy of the song to render could not be written.";
    return false;
  }
  int fds[2];
  // Close-on-exec keeps both original ends out of spawned programs. The child gets the write end
  // only as its stderr, because dup2 makes a copy without that flag.
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    std::filesystem::remove_all(copy_folder_);
    *error = "The render could not be started.";
    return false;
  }
  std::vector<std::string> args = RenderArguments(copy, settings);
  std::vector<char*> argv = {const_cast<char*>(cli.c_str())};
  // argv points into the strings of args, so args must not change or go away before posix_spawn
  // returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  // The render must hear Cancel, whatever this program does with the signal.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGINT);
  sigemptyset(&none);
  // An ignored signal stays ignored across exec and a blocked one stays blocked, so the child gets
  // both default actions and an empty mask.
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, cli.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    std::filesystem::remove_all(copy_folder_);
    *error = "The render could not be started.";
    return false;
  }
  // The fields are set before the thread starts, so the worker sees them without a lock.
  pid_ = pid;
  cancelled_ = false;
  percent_ = 0;
  state_.store(AudioExportState::Running, std::memory_order_release);
  // The worker owns the read end from here; Follow closes it.
  worker_ = std::thread([this, fd = fds[0]] { Follow(fd); });
  return true;
}

void AudioExportJob::Cancel() {
  // The flag is set before the signal goes out, so Reap finds it set when this signal is what
  // ended the child.
  cancelled_ = true;
  std::lock_guard<std::mutex> hold(pid_lock_);
  // A pid_ of 0 means no child is left. The test matters because kill with 0 would signal this
  // program's own process group.
  if (pid_ > 0) ::kill(pid_, SIGTERM);
}

void AudioExportJob::Follow(int progress_fd) {
  std::string pending, messages;
  char buffer[256];
  for (;;) {
    ssize_t got = ::read(progress_fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // End of file comes once no write end is open, which is why Start closes its own after
    // spawning.
    if (got <= 0) break;
    pending.append(buffer, size_t(got));
    // A read can stop in the middle of a line: "4" followed by "5%\n" waits in pending and is
    // parsed once, as 45.
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      std::string line = pending.substr(0, end);
      int percent = PercentOfLine(line);
      if (percent >= 0) {
        percent_.store(percent, std::memory_order_relaxed);
      } else if (LengthOfLine(line, &seconds_)) {
        length_said_ = true;
      } else if (!line.empty()) {
        // The prefix is cut because the message is shown in the window, not on a command line.
        // Several lines are joined with newlines.
        if (line.rfind(CLI_ERROR_PREFIX, 0) == 0)
          line.erase(0, std::string(CLI_ERROR_PREFIX).size());
        messages += (messages.empty() ? "" : "\n") + line;
      }
    }
  }
  ::close(progress_fd);
  error_ = messages;
  Reap();
}

void AudioExportJob::Reap() {
  int status = 0;
  bool exited_well = false;
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(pid_lock_);
      // WNOHANG keeps each hold of the lock short; a blocking wait here would make Cancel wait for
      // the child's end.
      pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
      // An error other than EINTR also ends the loop, since no child is left to wait for, and
      // counts as a failed render.
      if (reaped == pid_ || (reaped < 0 && errno != EINTR)) {
        exited_well = reaped == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // Cleared under the same lock as the wait: once the child is reaped, the system may give
        // its number to another process.
        pid_ = 0;
        break;
      }
    }
    // The child closed its stderr; it is at most a moment from its end.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::filesystem::remove_all(copy_folder_);
  AudioExportState end = AudioExportState::Failed;
  // A clean exit is tested before cancelled_, so a cancel that came too late does not disown a
  // complete file.
  if (exited_well) {
    // A Cancel that came after the last frame finds the file complete.
    end = length_said_ ? AudioExportState::Finished : AudioExportState::Failed;
    if (!length_said_) error_ = "The finished file could not be read back.";
  } else if (cancelled_) {
    end = AudioExportState::Cancelled;
  } else if (error_.empty()) {
    error_ = "kantiva-cli stopped before the file was complete.";
  }
  // Stored last. The release pairs with the acquire in State(), so a window that sees the final
  // state also sees seconds_ and error_.
  state_.store(end, std::memory_order_release);
}
