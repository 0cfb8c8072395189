// Audio export: the song rendered offline through the playback engine itself
// (the voices, the mixer and SequencerTick on the mixer's step clock), so a
// file sounds exactly as the song plays. Passes follow the MIDI export: step 0
// to loop_end first, then the loop range once per further pass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class AudioFileType { WAV, FLAC, OGG };

// WAV, FLAC or Ogg Vorbis from the path's extension; false for any other.
bool AudioFileTypeFromPath(const std::string& path, AudioFileType* type);

constexpr double DEFAULT_MAX_RENDER_SECONDS = 24 * 3600.0;

struct AudioRenderOptions {
  int passes = 1;           // 1..65535
  double fade_seconds = 0;  // > 0: the last pass fades out and nothing rings on
  bool loop = false;        // intro, then the loop range once, marked as a loop
  // ExportAudio refuses a song whose render would last longer.
  double max_seconds = DEFAULT_MAX_RENDER_SECONDS;
  // ExportAudio refuses a file that may not fit the free space of its disk,
  // unless this is set; the text is added to that refusal (how to go on).
  bool ignore_free_space = false;
  std::string free_space_hint;
  // Called now and then with the share done, 0..1.
  void (*progress)(double done, void* context) = nullptr;
  void* progress_context = nullptr;
};

constexpr double RING_OUT_LIMIT_SECONDS = 2.0;

// Where rendered frames go, in order.
class RenderSink {
 public:
  virtual ~RenderSink() = default;
  virtual bool Write(const int16_t* interleaved, size_t frames) = 0;
};

struct RenderResult {
  uint64_t frames = 0;
  // With the loop option: the loop region, in frames from the start.
  uint64_t loop_start_frame = 0;
  uint64_t loop_length_frames = 0;
};

// The loop range has no steps when loop_end is at or below loop_start.
bool SongHasLoopRange();

// What a render of TheSong() will be, known from its header before a frame
// is rendered: the refusal of over-long renders, the file format's limits and
// the progress bar all use these figures.
struct RenderPlan {
  uint64_t frames = 0;            // written at most (exactly, but for the ring-out)
  uint64_t rendered_frames = 0;   // rendered, including the loop option's skipped pass
  uint64_t loop_start_frame = 0;  // loop option
  double seconds = 0;             // frames at the rate
};
RenderPlan PlanRender(const AudioRenderOptions& options, uint32_t rate);

// Renders TheSong() from step 0, with its mute flags, into `sink`. The voices
// must run on an offline mixer (SoundInitOffline) whose rate is the file's;
// the song loaded after that, so its voices live on that mixer. The
// metronome stays silent. False when no offline mixer is open, the wait is
// 0, the loop option meets an empty loop range or one starting before step
// 0, or the sink fails.
bool RenderSongAudio(const AudioRenderOptions& options, RenderSink& sink, RenderResult* result);

// The most bytes a file of this plan may take: a WAV's exact size, a FLAC's
// as if nothing compressed, an Ogg Vorbis file's at a bit rate its encoder
// stays well below; each with room for the headers.
uint64_t PlannedFileBytes(const RenderPlan& plan, AudioFileType type, uint32_t rate);

// Renders into a new file at `path` through the atomic writer: 16-bit stereo
// at the mixer's rate, the loop marked as a WAV "smpl" chunk or as
// LOOPSTART/LOOPLENGTH comments in FLAC and Ogg Vorbis. A WAV whose sizes
// could pass 32 bits is written as RF64. Refused before rendering: a render
// longer than options.max_seconds, one the format's header cannot hold, or
// (unless options.ignore_free_space) one whose PlannedFileBytes exceed the
// free space of the target's disk.
// No partial file is left on failure or interruption; `error` then says why.
bool ExportAudio(const char* path, AudioFileType type, const AudioRenderOptions& options,
                 std::string* error);

// The length of a finished audio file in seconds; false when it cannot be read.
bool AudioFileSeconds(const char* path, double* seconds);
