// Rendering a song offline. The sequencer runs on the offline mixer's step
// clock exactly as it runs on a sound card's, so the frames are the ones
// playback would send to the device.
//
// Loop option: the file holds the intro (step 0 to loop_start) and then one
// loop range, taken from the second time playback passes through it. Notes
// ringing across the loop end (drum tails, a note crossing it) then sound at
// the start of the stored loop just as they do at every later pass, so a
// player looping the region is seamless. Only the first entry from the intro
// carries the loop end's tails instead of the intro's.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/interruption.h"
#include "base/preferences.h"
#include "files/audio_export.h"
#include "model/song.h"
#include "sound/sequencer.h"
#include "sound/sound_device.h"
#include "sound/voice_tables.h"
#include "sound/voices.h"

namespace {

constexpr size_t CHUNK_FRAMES = 4096;
constexpr size_t RING_CHUNK_FRAMES = 256;

// The frame at which step i runs, as the mixer's step clock places it; past
// 64 bits (a crafted song, never rendered) it saturates.
uint64_t FrameOfStep(uint64_t step, uint32_t rate, uint32_t wait) {
  unsigned __int128 frame = (unsigned __int128)step * rate * wait / 1000;
  return frame > UINT64_MAX ? UINT64_MAX : uint64_t(frame);
}

struct RenderClock {
  uint64_t steps_to_play = 0;
  uint64_t steps_played = 0;
  bool release_at_end = true;
  Mixer* mixer = nullptr;
};

// The step after the last one ends every held tone as the end of a note does;
// drums and pipi bursts play on.
void ReleaseHeldTones() {
  const SongInfo& info = TheSong().info;
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    PlayMelody(0, VOICE_RELEASE, t, info.tracks[t].freq, info.tracks[t].pipi);
  }
}

void RenderStep(void* context) {
  auto& clock = *static_cast<RenderClock*>(context);
  if (clock.steps_played == clock.steps_to_play) {
    if (clock.release_at_end) ReleaseHeldTones();
    clock.mixer->StopStepClock();
    return;
  }
  SequencerTick();
  ++clock.steps_played;
}

bool AnyVoicePlaying(const Mixer& mixer) {
  SoundBufferState state;
  for (int t = 0; t < MELODY_TRACKS; ++t) {
    for (int octave = 0; octave < OCTAVES; ++octave) {
      for (int alternate = 0; alternate < ALTERNATES; ++alternate) {
        if (mixer.GetState(MelodyBuffer(t, octave, alternate), &state) && state.playing)
          return true;
      }
    }
  }
  for (int d = 0; d < DRUM_VOICES; ++d) {
    if (mixer.GetState(DrumBuffer(d), &state) && state.playing) return true;
  }
  return false;
}

class Renderer {
 public:
  Renderer(Mixer& mixer, const AudioRenderOptions& options, RenderSink& sink, uint64_t total_frames)
      : mixer_(mixer),
        options_(options),
        sink_(sink),
        total_frames_(std::max<uint64_t>(total_frames, 1)),
        chunk_(2 * CHUNK_FRAMES) {}

  // Renders `frames` frames; kept ones go to the sink, a fade ending at
  // fade_end is applied to them.
  bool Render(uint64_t frames, bool keep, uint64_t fade_frames = 0, uint64_t fade_end = 0) {
    while (frames > 0) {
      if (InterruptionRequested()) return false;
      size_t n = size_t(std::min<uint64_t>(frames, CHUNK_FRAMES));
      mixer_.Render(chunk_.data(), n);
      if (keep) {
        if (fade_frames) ApplyFade(n, fade_frames, fade_end);
        if (!sink_.Write(chunk_.data(), n)) return false;
        written_ += n;
      }
      position_ += n;
      frames -= n;
      ReportProgress();
    }
    return true;
  }

  // Renders until every voice has stopped and the output is silent, or the
  // limit; trailing silence is dropped.
  bool RingOut(uint64_t limit_frames) {
    std::vector<int16_t> tail(2 * limit_frames);
    uint64_t rendered = 0, audible = 0;
    while (rendered < limit_frames) {
      if (InterruptionRequested()) return false;
      size_t n = size_t(std::min<uint64_t>(RING_CHUNK_FRAMES, limit_frames - rendered));
      int16_t* out = tail.data() + 2 * rendered;
      mixer_.Render(out, n);
      bool silent = true;
      for (size_t i = 0; i < 2 * n; ++i) {
        if (out[i] != 0) {
          silent = false;
          audible = rendered + i / 2 + 1;
        }
      }
      rendered += n;
      if (silent && !AnyVoicePlaying(mixer_)) break;
    }
    if (audible && !sink_.Write(tail.data(), audible)) return false;
    written_ += audible;
    return true;
  }

  uint64_t Written() const { return written_; }
  // The ring-out may end early: the bar still reaches its end.
  void Finished() {
    if (options_.progress) options_.progress(1.0, options_.progress_context);
  }

 private:
  void ApplyFade(size_t n, uint64_t fade_frames, uint64_t fade_end) {
    for (size_t i = 0; i < n; ++i) {
      uint64_t frame = position_ + i;
      if (frame + fade_frames < fade_end) continue;
      double gain = double(fade_end - frame) / double(fade_frames);
      for (int c = 0; c < 2; ++c) {
        int16_t& s = chunk_[2 * i + c];
        s = int16_t(std::lrint(s * gain));
      }
    }
  }

  void ReportProgress() {
    if (options_.progress)
      options_.progress(std::min(1.0, double(position_) / double(total_frames_)),
                        options_.progress_context);
  }

  Mixer& mixer_;
  const AudioRenderOptions& options_;
  RenderSink& sink_;
  uint64_t total_frames_;
  std::vector<int16_t> chunk_;
  uint64_t position_ = 0;
  uint64_t written_ = 0;
};

// The steps of the whole render and, with the loop option, where the stored
// loop starts and ends, all from the song's header alone.
struct StepPlan {
  uint64_t steps = 0;
  uint64_t intro_end = 0;       // loop option: the loop start
  uint64_t first_loop_end = 0;  // loop option: the end of the skipped first pass
};

StepPlan PlanSteps(const AudioRenderOptions& options) {
  const SongInfo& info = TheSong().info;
  uint64_t first_pass = uint64_t(std::max(info.loop_end, 0));
  uint64_t loop_steps = SongHasLoopRange() ? uint64_t(int64_t(info.loop_end) - info.loop_start) : 0;
  uint64_t passes = uint64_t(std::clamp(options.passes, 1, 65535));
  StepPlan plan;
  plan.steps = options.loop ? first_pass + loop_steps : first_pass + (passes - 1) * loop_steps;
  plan.intro_end = uint64_t(std::max(info.loop_start, 0));
  plan.first_loop_end = first_pass;
  return plan;
}

bool RenderWithClock(Mixer& mixer, const AudioRenderOptions& options, RenderSink& sink,
                     RenderResult* result) {
  const SongInfo& info = TheSong().info;
  uint32_t rate = mixer.OutputRate();
  StepPlan steps = PlanSteps(options);

  RenderClock clock;
  clock.mixer = &mixer;
  clock.release_at_end = !options.loop;
  clock.steps_to_play = steps.steps;
  uint64_t end = FrameOfStep(clock.steps_to_play, rate, info.wait);

  SeekPlayPosition(0);
  ResetFollowThrottle();
  mixer.StartStepClock(info.wait, RenderStep, &clock, true);
  Renderer renderer(mixer, options, sink, PlanRender(options, rate).rendered_frames);
  bool ok;
  if (options.loop) {
    uint64_t intro_end = FrameOfStep(steps.intro_end, rate, info.wait);
    uint64_t first_loop_end = FrameOfStep(steps.first_loop_end, rate, info.wait);
    ok = renderer.Render(intro_end, true) && renderer.Render(first_loop_end - intro_end, false) &&
         renderer.Render(end - first_loop_end, true);
    result->loop_start_frame = intro_end;
    result->loop_length_frames = end - first_loop_end;
  } else if (options.fade_seconds > 0) {
    uint64_t fade = std::min<uint64_t>(end, uint64_t(std::llround(options.fade_seconds * rate)));
    ok = renderer.Render(end, true, fade, end);
  } else {
    ok = renderer.Render(end, true) && renderer.RingOut(uint64_t(RING_OUT_LIMIT_SECONDS * rate));
  }
  mixer.StopStepClock();
  result->frames = renderer.Written();
  if (ok) renderer.Finished();
  return ok;
}

}  // namespace

bool SongHasLoopRange() { return TheSong().info.loop_end > TheSong().info.loop_start; }

RenderPlan PlanRender(const AudioRenderOptions& options, uint32_t rate) {
  const uint32_t wait = TheSong().info.wait;
  StepPlan steps = PlanSteps(options);
  RenderPlan plan;
  plan.frames = FrameOfStep(steps.steps, rate, wait);
  if (options.loop) {
    plan.loop_start_frame = FrameOfStep(steps.intro_end, rate, wait);
    plan.frames -= FrameOfStep(steps.first_loop_end, rate, wait) - plan.loop_start_frame;
  } else if (options.fade_seconds <= 0) {
    plan.frames = std::min(plan.frames, UINT64_MAX - uint64_t(RING_OUT_LIMIT_SECONDS * rate)) +
                  uint64_t(RING_OUT_LIMIT_SECONDS * rate);
  }
  plan.rendered_frames =
      plan.frames +
      (options.loop ? FrameOfStep(steps.first_loop_end, rate, wait) - plan.loop_start_frame : 0);
  plan.seconds = double(plan.frames) / rate;
  return plan;
}

bool RenderSongAudio(const AudioRenderOptions& options, RenderSink& sink, RenderResult* result) {
  Mixer* mixer = SoundMixer();
  const SongInfo& info = TheSong().info;
  if (!mixer || CurrentSoundOutput() != SoundOutputKind::OFFLINE || info.wait == 0) return false;
  if (options.loop && (!SongHasLoopRange() || info.loop_start < 0)) return false;
  int metronome = Metronome;
  Metronome = 0;
  *result = RenderResult{};
  bool ok = RenderWithClock(*mixer, options, sink, result);
  Metronome = metronome;
  return ok;
}
