// Audio export from the window. The render is kantiva-cli's own: the program
// writes a copy of the song as it stands and runs `kantiva-cli render` on it
// in a process of its own, so the file is the one the command line makes,
// byte for byte, and edits made meanwhile touch neither the render nor the
// live sound (the engine renders only on the one song and mixer of its
// process). A worker thread follows the child's progress lines and reaps it;
// the window only reads the job's atomic state, and Cancel never waits.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/song.h"

struct AudioExportSettings {
  std::string path;  // the extension picks WAV, FLAC or Ogg Vorbis
  int passes = 1;
  double fade_seconds = 0;
  bool loop = false;
  int rate = 48000;  // 44100 or 48000
  std::array<bool, TRACK_COUNT> mute{};
};

// Why the settings cannot be rendered for this song, "" when they can.
std::string CheckAudioExportSettings(const AudioExportSettings& settings, const SongInfo& info);
// The arguments after the program's name: render SONG -o PATH ... --progress.
std::vector<std::string> RenderArguments(const std::string& song_copy,
                                         const AudioExportSettings& settings);
// kantiva-cli beside the running program.
std::string DefaultCliPath();

enum class AudioExportState { Idle, Running, Finished, Failed, Cancelled };

class AudioExportJob {
 public:
  AudioExportJob() = default;
  ~AudioExportJob();  // cancels a running render and ends the worker
  AudioExportJob(const AudioExportJob&) = delete;
  AudioExportJob& operator=(const AudioExportJob&) = delete;

  // Copies `song` into a temporary song file and starts the render (one per
  // job). False,
  // with `error` set, when the copy or the process cannot be made.
  bool Start(const std::string& cli, const Song& song, const AudioExportSettings& settings,
             std::string* error);
  // Stops a running render; its unfinished file is removed by the render itself.
  void Cancel();

  AudioExportState State() const { return state_.load(std::memory_order_acquire); }
  int Percent() const { return percent_.load(std::memory_order_relaxed); }
  // Once the state is Finished or Failed: the file's length, or what went wrong.
  double Seconds() const { return seconds_; }
  const std::string& Error() const { return error_; }
  const std::string& Path() const { return path_; }

 private:
  void Follow(int progress_fd);
  void Reap();

  std::string path_;
  std::string copy_folder_;
  std::thread worker_;
  std::mutex pid_lock_;  // the child is reaped only under it, so Cancel never signals a stranger
  int pid_ = 0;
  std::atomic<bool> cancelled_{false};
  std::atomic<int> percent_{0};
  std::atomic<AudioExportState> state_{AudioExportState::Idle};
  // Written by the worker before it publishes the final state.
  double seconds_ = 0;
  bool length_said_ = false;  // the render read its finished file back
  std::string error_;
};
