// Kantiva's software mixer: the sound buffers the voices play, mixed into
// interleaved stereo at the output rate, and the step clock that drives the
// sequencer at exact sample positions.
//
// Threads. One mixer lock guards every buffer. A buffer operation from any
// thread holds it for that one operation only (microseconds: nothing is
// allocated or freed under it; creation and release allocate and free
// outside). Render() holds it while it mixes one block of at most
// MAX_BLOCK_FRAMES frames, and never holds it while it calls the step
// function, so a step may call buffer operations (and the voice layer) freely.
// Render() allocates nothing and waits on nothing but these short holds.
//
// Resampling. Each playing buffer is read at its own frequency with linear
// interpolation between neighbouring samples; the read position is a 32.32
// fixed-point sample index advanced by frequency / output rate per frame.
// Linear interpolation suits these sources: single-cycle chip waveforms and
// 22 kHz drums meant to sound bright; the little aliasing it lets through is
// part of the character, and it keeps sixteen voices far cheaper than real
// time. The sample after a buffer's last one is its first one (so a looping
// tone is seamless and a one-shot ends on its own continuation).
//
// Level. Each buffer contributes at most VOICE_LEVEL of full scale; the sum
// passes a soft knee above KNEE, so sixteen voices at full level in phase
// come out below full scale without wrapping or hard clipping.
//
// Determinism. Output depends only on the operations and the frame positions
// at which they take effect, never on how Render() calls are chunked nor on
// which slots the buffers hold (the voices are summed in fixed point): the
// same operations at the same frames give bit-identical output, offline or in
// real time.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "sound/pcm_format.h"

// Names one buffer of one mixer; a released buffer's handle stays dead (its
// slot gets a new generation), so operations on it do nothing.
using SoundBuffer = uint32_t;
constexpr SoundBuffer NO_SOUND_BUFFER = 0;

struct SoundBufferState {
  uint32_t bytes = 0;
  PcmFormat format;
  bool playing = false;
  bool looping = false;
  uint32_t position = 0;   // sample index of the next sample to play
  uint32_t frequency = 0;  // samples per second
  int32_t volume = 0;      // hundredths of a decibel, 0 = full level
  int32_t pan = 0;         // hundredths of a decibel, < 0 attenuates the right channel
};

// A step function runs on the rendering thread between two mixed frames.
using StepFunction = void (*)(void* context);

class Mixer {
 public:
  static constexpr uint32_t DEFAULT_RATE = 48000;
  static constexpr int MAX_BUFFERS = 512;
  static constexpr size_t MAX_BLOCK_FRAMES = 512;
  static constexpr uint32_t MAX_BUFFER_BYTES = 1u << 24;  // 12 minutes at 22050 Hz
  static constexpr float VOICE_LEVEL = 0.25f;
  static constexpr float KNEE = 0.75f;  // mixer_kernels.cpp relies on this value
  // Device limits: frequencies are clamped to this range, volume and pan to
  // ±10000 (−10000 is silence).
  static constexpr uint32_t MIN_FREQUENCY = 100;
  static constexpr uint32_t MAX_FREQUENCY = 200000;

  explicit Mixer(uint32_t output_rate = DEFAULT_RATE);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  uint32_t OutputRate() const { return output_rate_.load(std::memory_order_relaxed); }
  // A new output rate for a new device, taking over where the last one left
  // off: playing buffers keep their pitch and position, the step clock's next
  // step and every pending FinishPassAfter keep their distance in time. Only
  // while no thread renders (between one output's Stop and the next's start).
  void SetOutputRate(uint32_t output_rate);

  // A silent, stopped buffer of `bytes` bytes in `format`, at the format's
  // rate, full volume, centred. NO_SOUND_BUFFER when the size is 0 or above
  // MAX_BUFFER_BYTES, the format is not 8-bit unsigned mono PCM, memory runs
  // out, or MAX_BUFFERS are in use.
  SoundBuffer CreateBuffer(uint32_t bytes, const PcmFormat& format);
  // Copies `data` into the buffer from byte `offset` (the lock/unlock
  // equivalent). False when the buffer is gone or the range does not fit.
  bool WriteBuffer(SoundBuffer buffer, uint32_t offset, std::span<const uint8_t> data);
  void ReleaseBuffer(SoundBuffer buffer);

  // Plays from the current position; looping wraps at the end until stopped.
  // Playing once a buffer that is already playing only clears its looping, so
  // it stops at the end of its current pass. A buffer that plays to its end
  // stops with its position back at 0.
  void Play(SoundBuffer buffer, bool looping);
  void Stop(SoundBuffer buffer);  // at once; the position stays
  // A playing buffer stops at the end of its current pass instead of going
  // round again, so a single-cycle tone ends where its cycle does, without a
  // click; a stop frame set earlier still holds. False, changing nothing,
  // when the buffer is not playing (so a stopped one is not started again).
  bool FinishPass(SoundBuffer buffer);
  // Once `frames` more frames have been mixed, the buffer finishes its pass
  // as FinishPass would, so a tone sounds for a set time and ends where its
  // cycle does, without a click and without the caller waiting for it; a
  // later Play, Stop or FinishPassAfter replaces it.
  void FinishPassAfter(SoundBuffer buffer, uint32_t frames);
  void SetPosition(SoundBuffer buffer, uint32_t position);
  void SetFrequency(SoundBuffer buffer, uint32_t samples_per_sec);
  void SetVolume(SoundBuffer buffer, int32_t hundredths_db);
  void SetPan(SoundBuffer buffer, int32_t hundredths_db);

  // Inspection, for tests and tools.
  bool GetState(SoundBuffer buffer, SoundBufferState* state) const;
  bool ReadBuffer(SoundBuffer buffer, uint32_t offset, std::span<uint8_t> out) const;

  // Mixes the next `frames` frames of interleaved stereo. Only one thread may
  // render at a time (the open output's, or the caller's for an offline one).
  void Render(int16_t* interleaved, size_t frames);
  void RenderFloat(float* interleaved, size_t frames);
  // Frames rendered since the mixer was made.
  uint64_t FramesRendered() const { return frames_rendered_.load(std::memory_order_acquire); }

  // Step clock. While it runs, Render() calls step(context) once every
  // wait_ms milliseconds of output audio: step i runs just before the frame
  // first_frame + floor(i × rate × wait_ms / 1000) is mixed (with a wait
  // change, the sum of the intervals so far), exactly, with no drift; the
  // first step runs before the next frame rendered, or one interval later
  // when first_step_now is false. Operations a step makes take effect at that
  // frame. Steps run on the rendering thread, one at a time. Intervals are at
  // least one frame.
  //
  // StartStepClock replaces a running clock. SetStepWait takes effect from
  // the next interval on. StopStepClock returns only after a running step has
  // finished; no step runs after it. All three may be called from inside the
  // step itself. Do not call them while holding a lock the step takes.
  void StartStepClock(uint32_t wait_ms, StepFunction step, void* context,
                      bool first_step_now = true);
  void SetStepWait(uint32_t wait_ms);
  void StopStepClock();
  bool StepClockRunning() const;

 private:
  struct Buffer;

  Buffer* Find(SoundBuffer handle) const;  // under lock_
  size_t RunDueSteps(size_t frames);
  void MixBlock(float* out, size_t frames);
  void MixBuffer(Buffer& b, uint64_t first_frame, int32_t* left, int32_t* right, size_t frames);
  // The frames of one buffer, looping or to the end of its pass.
  void MixFrames(Buffer& b, int32_t* left, int32_t* right, size_t frames);
  void ScheduleNextStep();                // under step_lock_
  void AnchorStartedClock(uint64_t now);  // under step_lock_
  template <typename Change>
  void ChangeStepClock(Change change) const;

  std::atomic<uint32_t> output_rate_;
  mutable std::mutex lock_;
  std::array<std::unique_ptr<Buffer>, MAX_BUFFERS> slots_;
  std::array<uint16_t, MAX_BUFFERS> generations_{};
  uint32_t slots_in_use_ = 0;    // every slot at or above it is empty
  uint64_t next_mix_frame_ = 0;  // under lock_: the frame the next mixed block starts at
  std::atomic<uint64_t> frames_rendered_{0};
  std::array<float, 2 * MAX_BLOCK_FRAMES> scratch_{};
  // A block is mixed per channel in fixed point (mixer_kernels.h), then interleaved.
  std::array<int32_t, MAX_BLOCK_FRAMES> left_{};
  std::array<int32_t, MAX_BLOCK_FRAMES> right_{};

  mutable std::mutex step_lock_;
  std::atomic<std::thread::id> stepping_thread_{};
  StepFunction step_ = nullptr;
  void* step_context_ = nullptr;
  uint32_t step_wait_ms_ = 0;
  uint64_t next_step_frame_ = 0;
  uint64_t step_remainder_ = 0;  // thousandths of a frame carried to the next interval
  uint32_t clock_starts_ = 0;
  bool anchor_pending_ =
      false;  // started, not yet rendered: the first step counts from the next frame
  bool first_step_now_ = true;
};

// Gain factor for an attenuation in hundredths of a decibel (0 at −10000).
float GainOfHundredthsDb(int32_t hundredths_db);
