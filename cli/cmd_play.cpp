// kantiva-cli play: real-time playback through the sound card, the measure and
// step shown on one terminal line, until the passes are done or Ctrl+C.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "base/interruption.h"
#include "cli/command.h"
#include "cli/playback_args.h"
#include "model/song.h"
#include "sound/output_report.h"
#include "sound/sequencer.h"
#include "sound/song_voices.h"
#include "sound/sound_device.h"
#include "sound/transport.h"
#include "sound/voices.h"

namespace {

constexpr const char* USAGE = "SONG.kan [--passes N] [--from STEP] [--verbose]";
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(10);
constexpr auto RING_OUT = std::chrono::milliseconds(1500);

// The sequencer's steps on the output's step clock, counting the passes: the
// first ends at the loop end, each further one at the next wrap.
struct PassCounter {
  long passes = 0;  // 0 = until interrupted
  // Counted in PlayStep alone; RunPlay learns of the end through finished.
  long passes_done = 0;
  std::atomic<bool> finished{false};
};

void PlayStep(void* context) {
  auto& counter = *static_cast<PassCounter*>(context);
  if (counter.passes && counter.passes_done >= counter.passes) {
    const SongInfo& info = TheSong().info;
    for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
      PlayMelody(0, VOICE_RELEASE, t, info.tracks[t].freq, info.tracks[t].pipi);
    }
    SoundMixer()->StopStepClock();
    counter.finished.store(true);
    return;
  }
  int64_t position = TheTransport().play_position.load();
  SequencerTick();
  if (position + 1 >= TheSong().info.loop_end) ++counter.passes_done;
}

struct PlayArgs {
  std::string song;
  long passes = 0;
  long from = 0;
  bool verbose = false;
};

std::string ParseArgs(const std::vector<std::string>& args, PlayArgs* play) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool has_value = i + 1 < args.size();
    if (a == "--verbose") {
      play->verbose = true;
    } else if (a == "--passes") {
      if (!has_value || !ParseInteger(args[++i], 1, 65535, &play->passes))
        return "--passes takes a number from 1 to 65535";
    } else if (a == "--from") {
      if (!has_value || !ParseInteger(args[++i], 0, INT32_MAX, &play->from))
        return "--from takes a step number from 0";
    } else if (std::string problem = TakeSongPath(a, &play->song); !problem.empty()) {
      return problem;
    }
  }
  if (play->song.empty()) return std::string("usage: kantiva-cli play ") + USAGE;
  return "";
}

void ShowPosition(bool terminal) {
  if (!terminal) return;
  std::fprintf(stdout, "\rmeasure %5d  step %3d ", TheTransport().playback_display.Measure(),
               TheTransport().playback_display.StepInMeasure());
  std::fflush(stdout);
}

int RunPlay(const std::vector<std::string>& args) {
  PlayArgs play;
  std::string problem = ParseArgs(args, &play);
  const std::string& song_path = play.song;
  const long passes = play.passes, from = play.from;
  if (!problem.empty()) return CommandError("play", problem);
  // The song is checked before the sound card is opened, so a refusal does
  // not depend on there being one; its voices are built once it is open.
  if (!LoadSongForPlayback(song_path.c_str()))
    return CommandError("play", "cannot load " + song_path);
  const SongInfo& info = TheSong().info;
  if (info.wait == 0) return CommandError("play", "the song's wait is 0, so it never advances");
  // From the loop end on, the first step wraps straight back to the loop
  // start: what was asked for would never play.
  if (from >= info.loop_end) {
    return CommandError("play", "--from " + std::to_string(from) +
                                    " is past the song's loop, which ends at step " +
                                    std::to_string(info.loop_end));
  }
  if (!SoundInit()) {
    SoundShutdown();
    return CommandError("play", "no sound device could be opened, so nothing can be played");
  }
  RebuildSongVoices(info);
  if (play.verbose) {
    std::fprintf(stdout, "asked:    %s\nobtained: %s\n", DescribeFormat(SoundOutputAsked()).c_str(),
                 DescribeFormat(SoundOutputObtained()).c_str());
  }
  bool terminal = ::isatty(STDOUT_FILENO);
  PassCounter counter;
  counter.passes = passes;
  SeekPlayPosition(int32_t(from));
  ResetFollowThrottle();
  TheTransport().playing.store(true);
  SoundMixer()->StartStepClock(info.wait, PlayStep, &counter, true);
  uint32_t shown = TheTransport().playback_display.PositionChanges() - 1;
  while (!counter.finished.load() && !InterruptionRequested()) {
    std::this_thread::sleep_for(POLL_INTERVAL);
    if (TheTransport().playback_display.PositionChanges() != shown) {
      shown = TheTransport().playback_display.PositionChanges();
      ShowPosition(terminal);
    }
  }
  if (counter.finished.load()) std::this_thread::sleep_for(RING_OUT);  // the last notes ring out
  TimerStop();
  StopAllSounds();
  TheTransport().playing.store(false);
  if (terminal) std::fprintf(stdout, "\n");
  // Read before the output closes: the counts are those of this playback.
  std::fprintf(stdout, "health:   %s\n", DescribeHealth(SoundOutputHealth()).c_str());
  SoundShutdown();
  return 0;
}

const bool registered = RegisterCliCommand(
    {"play", USAGE,
     "Play a song through the sound card from step STEP (default 0), N passes over the loop or "
     "until Ctrl+C, then print the output's health; --verbose also prints the format asked for and "
     "obtained. Exits 1 when no sound device opens.",
     RunPlay});

}  // namespace
