/*
 * Mixes 8-bit sound buffers into stereo and calls a step function at exact frames in between.
 * Render goes through RenderFloat, which lets RunDueSteps call the steps that are due and say how
 * many frames remain until the next, then has MixBlock mix just that run, so what a step changes
 * is heard from its own frame on. lock_ guards the buffers and step_lock_ the clock. A step runs
 * with step_lock_ held and may take lock_ through calls such as Play, so step_lock_ must not be
 * requested while lock_ is held.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "sound/mixer_kernels.h"

namespace {

// A looping buffer is mixed from a copy repeated to at least this many
// samples, so even an 8-sample cycle is mixed in runs of hundreds of frames.
// At 1024 the melody voices took 1 MB and mixed only 5 % faster.
constexpr uint32_t MIN_LOOP_SAMPLES = 256;

constexpr int32_t MIN_ATTENUATION = -10000;

// A handle whose low half is 0 wraps to the largest uint32_t here, which the range check in Find
// turns away.
uint32_t SlotOf(SoundBuffer handle) { return (handle & 0xffffu) - 1; }
uint16_t GenerationOf(SoundBuffer handle) { return static_cast<uint16_t>(handle >> 16); }
// Slot 2 in generation 5 becomes 0x00050003.
SoundBuffer MakeHandle(uint32_t slot, uint16_t generation) {
  return (static_cast<uint32_t>(generation) << 16) | (slot + 1);
}

// Byte 128 is silence; 0 becomes -1.0 and 255 becomes 0.992.
float SampleValue(uint8_t byte) { return (static_cast<int>(byte) - 128) * (1.0f / 128.0f); }

}  // namespace

// -600 gives 10^(-0.3) = 0.501. The lowest step is true silence, not the 0.00001 the formula would
// give.
float GainOfHundredthsDb(int32_t hundredths_db) {
  if (hundredths_db <= MIN_ATTENUATION) return 0.0f;
  if (hundredths_db >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, hundredths_db / 2000.0));
}

namespace {
constexpr uint64_t NO_STOP_FRAME = UINT64_MAX;
}  // namespace

struct Mixer::Buffer {
  PcmFormat format;
  uint32_t length = 0;           // samples (= bytes for 8-bit mono)
  uint32_t extended_length = 0;  // a whole number of repeats of the buffer
  std::vector<uint8_t> bytes;
  // (sample, next sample − sample) for each index below extended_length; the
  // sample after the last is the first.
  std::vector<float> pairs;
  bool playing = false;
  bool looping = false;
  uint64_t stop_frame = NO_STOP_FRAME;  // FinishPassAfter's frame, counted as next_mix_frame_
  uint64_t position = 0;                // 32.32 fixed point, below length between blocks
  uint32_t frequency = 0;
  uint64_t step = 0;  // position advance per output frame
  int32_t volume = 0;
  int32_t pan = 0;
  float gain_left = Mixer::VOICE_LEVEL;
  float gain_right = Mixer::VOICE_LEVEL;
};

// A rate of 0 is replaced because the rate is a divisor wherever a step is computed.
Mixer::Mixer(uint32_t output_rate) : output_rate_(output_rate ? output_rate : DEFAULT_RATE) {}

Mixer::~Mixer() = default;

namespace {

// A distance in frames at one rate, as long in time at another.
uint64_t Rescaled(uint64_t frames, uint32_t from_rate, uint32_t to_rate) {
  // Multiplies first to keep precision: 480 frames at 48000 Hz become 480 * 44100 / 48000 = 441.
  return frames * to_rate / from_rate;
}

}  // namespace

// Keeps pitch and timing across a change of rate: each buffer gets a new step, and pending stops
// and the next clock step stay as far away in time as they were.
void Mixer::SetOutputRate(uint32_t output_rate) {
  const uint32_t old_rate = OutputRate();
  if (output_rate == 0 || output_rate == old_rate) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    for (uint32_t slot = 0; slot < slots_in_use_; ++slot) {
      Buffer* b = slots_[slot].get();
      if (!b) continue;
      b->step = (static_cast<uint64_t>(b->frequency) << 32) / output_rate;
      // A stop that is already due stays as it is; its unsigned distance would wrap.
      if (b->stop_frame != NO_STOP_FRAME && b->stop_frame > next_mix_frame_) {
        b->stop_frame =
            next_mix_frame_ + Rescaled(b->stop_frame - next_mix_frame_, old_rate, output_rate);
      }
    }
    output_rate_.store(output_rate, std::memory_order_relaxed);
  }
  // Taken only after lock_ is released, because a step takes the two in the opposite order and
  // could deadlock with this.
  std::lock_guard<std::mutex> hold(step_lock_);
  const uint64_t now = frames_rendered_.load(std::memory_order_acquire);
  // A clock still waiting for its anchor gets its frame from AnchorStartedClock, at the new rate.
  if (step_ && !anchor_pending_ && next_step_frame_ > now) {
    next_step_frame_ = now + Rescaled(next_step_frame_ - now, old_rate, output_rate);
  }
  // The remainder is in thousandths of a frame at the old rate, so it means nothing at the new
  // one.
  step_remainder_ = 0;
}

// The caller holds lock_ for as long as it uses the result. A handle kept after ReleaseBuffer
// fails the generation test, even when its slot holds another buffer by then.
Mixer::Buffer* Mixer::Find(SoundBuffer handle) const {
  uint32_t slot = SlotOf(handle);
  if (handle == NO_SOUND_BUFFER || slot >= MAX_BUFFERS) return nullptr;
  if (generations_[slot] != GenerationOf(handle)) return nullptr;
  return slots_[slot].get();
}

SoundBuffer Mixer::CreateBuffer(uint32_t bytes, const PcmFormat& format) {
  if (bytes == 0 || bytes > MAX_BUFFER_BYTES || !IsPlayablePcm(format)) return NO_SOUND_BUFFER;
  std::unique_ptr<Buffer> buffer;
  // Allocated and filled before lock_ is taken, so mixing does not wait for it.
  try {
    buffer = std::make_unique<Buffer>();
    // Rounds up to whole repeats: 100 bytes need (256 + 99) / 100 = 3 copies, 300 samples. From
    // 256 bytes on, one copy is enough.
    uint32_t repeats = bytes >= MIN_LOOP_SAMPLES ? 1 : (MIN_LOOP_SAMPLES + bytes - 1) / bytes;
    buffer->extended_length = bytes * repeats;
    // 128 is silence, matching the zero pairs, so a buffer played before it is written adds no
    // sound.
    buffer->bytes.assign(bytes, 128);
    buffer->pairs.assign(2 * static_cast<size_t>(buffer->extended_length), 0.0f);
  } catch (const std::bad_alloc&) {
    return NO_SOUND_BUFFER;  // creation may fail; the caller's voice stays silent
  }
  buffer->format = format;
  buffer->length = bytes;
  uint32_t frequency = std::clamp(format.samples_per_sec, MIN_FREQUENCY, MAX_FREQUENCY);
  buffer->frequency = frequency;
  // Samples per output frame in 32.32 fixed point: 22050 Hz on a 44100 Hz output gives 0x80000000,
  // half a sample.
  buffer->step = (static_cast<uint64_t>(frequency) << 32) / OutputRate();

  {
    std::lock_guard<std::mutex> hold(lock_);
    for (uint32_t slot = 0; slot < MAX_BUFFERS; ++slot) {
      if (!slots_[slot]) {
        slots_[slot] = std::move(buffer);
        // One past the highest slot taken, which bounds the loop in MixBlock; slots below it may
        // be empty.
        slots_in_use_ = std::max(slots_in_use_, slot + 1);
        return MakeHandle(slot, generations_[slot]);
      }
    }
  }
  return NO_SOUND_BUFFER;  // every slot taken; `buffer` is freed outside the lock
}

bool Mixer::WriteBuffer(SoundBuffer handle, uint32_t offset, std::span<const uint8_t> data) {
  std::lock_guard<std::mutex> hold(lock_);
  Buffer* b = Find(handle);
  // The offset is tested first so that the subtraction cannot wrap.
  if (!b || offset > b->length || data.size() > b->length - offset) return false;
  std::copy(data.begin(), data.end(), b->bytes.begin() + offset);
  // The pairs of the written samples and of the sample before them change.
  uint32_t first = offset == 0 ? b->length - 1 : offset - 1;
  // Goes round one time more than there are bytes: 4 bytes at offset 0 of a 100-byte buffer
  // refresh pairs 99, 0, 1, 2 and 3.
  for (uint32_t n = 0; n <= data.size(); ++n) {
    uint32_t index = (first + n) % b->length;
    float value = SampleValue(b->bytes[index]);
    float slope = SampleValue(b->bytes[(index + 1) % b->length]) - value;
    // Each repeat in the extended copy needs the same pair, or a loop would change from pass to
    // pass.
    for (uint32_t at = index; at < b->extended_length; at += b->length) {
      b->pairs[2 * at] = value;
      b->pairs[2 * at + 1] = slope;
    }
  }
  return true;
}

void Mixer::ReleaseBuffer(SoundBuffer handle) {
  std::unique_ptr<Buffer> released;
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (!Find(handle)) return;
    uint32_t slot = SlotOf(handle);
    released = std::move(slots_[slot]);
    // Handles to the old buffer stop matching before the slot can be given out again.
    ++generations_[slot];
    while (slots_in_use_ > 0 && !slots_[slots_in_use_ - 1]) --slots_in_use_;
  }
  // `released` is freed here, outside the lock.
}

// Goes on from the current position without rewinding, and drops a stop set by FinishPassAfter.
void Mixer::Play(SoundBuffer handle, bool looping) {
  std::lock_guard<std::mutex> hold(lock_);
  if (Buffer* b = Find(handle)) {
    b->playing = true;
    b->looping = looping;
    b->stop_frame = NO_STOP_FRAME;
  }
}

// The position stays, so a later Play resumes there; SetPosition with 0 rewinds.
void Mixer::Stop(SoundBuffer handle) {
  std::lock_guard<std::mutex> hold(lock_);
  if (Buffer* b = Find(handle)) {
    b->playing = false;
    b->stop_frame = NO_STOP_FRAME;
  }
}

// Clearing the loop flag lets MixFrames play on to the buffer's end and stop there. False means
// nothing was playing.
bool Mixer::FinishPass(SoundBuffer handle) {
  std::lock_guard<std::mutex> hold(lock_);
  Buffer* b = Find(handle);
  if (!b || !b->playing) return false;
  b->looping = false;
  return true;
}

void Mixer::FinishPassAfter(SoundBuffer handle, uint32_t frames) {
  std::lock_guard<std::mutex> hold(lock_);
  if (Buffer* b = Find(handle)) {
    // Counted from the next frame to be mixed, which is the step's own frame when a step calls
    // this. MixBuffer ends the loop there.
    b->stop_frame = next_mix_frame_ + frames;
  }
}

void Mixer::SetPosition(SoundBuffer handle, uint32_t position) {
  std::lock_guard<std::mutex> hold(lock_);
  Buffer* b = Find(handle);
  // A position at or past the end is ignored, since MixFrames needs it below the length.
  if (b && position < b->length) b->position = static_cast<uint64_t>(position) << 32;
}

void Mixer::SetFrequency(SoundBuffer handle, uint32_t samples_per_sec) {
  uint32_t frequency = std::clamp(samples_per_sec, MIN_FREQUENCY, MAX_FREQUENCY);
  uint64_t step = (static_cast<uint64_t>(frequency) << 32) / OutputRate();
  std::lock_guard<std::mutex> hold(lock_);
  if (Buffer* b = Find(handle)) {
    b->frequency = frequency;
    b->step = step;
  }
}

namespace {

// Left and right gains for a volume and a pan: negative pan attenuates the
// right channel, positive the left.
void StereoGains(int32_t volume, int32_t pan, float* left, float* right) {
  // Pan only attenuates: 600 leaves the right at the full level and scales the left by 0.501.
  float level = Mixer::VOICE_LEVEL * GainOfHundredthsDb(volume);
  *left = level * (pan > 0 ? GainOfHundredthsDb(-pan) : 1.0f);
  *right = level * (pan < 0 ? GainOfHundredthsDb(pan) : 1.0f);
}

}  // namespace

void Mixer::SetVolume(SoundBuffer handle, int32_t hundredths_db) {
  int32_t volume = std::clamp(hundredths_db, MIN_ATTENUATION, 0);
  std::lock_guard<std::mutex> hold(lock_);
  if (Buffer* b = Find(handle)) {
    b->volume = volume;
    StereoGains(b->volume, b->pan, &b->gain_left, &b->gain_right);
  }
}

void Mixer::SetPan(SoundBuffer handle, int32_t hundredths_db) {
  // At either limit, -10000 or 10000, one side is silent.
  int32_t pan = std::clamp(hundredths_db, MIN_ATTENUATION, -MIN_ATTENUATION);
  std::lock_guard<std::mutex> hold(lock_);
  if (Buffer* b = Find(handle)) {
    b->pan = pan;
    StereoGains(b->volume, b->pan, &b->gain_left, &b->gain_right);
  }
}

bool Mixer::GetState(SoundBuffer handle, SoundBufferState* state) const {
  std::lock_guard<std::mutex> hold(lock_);
  const Buffer* b = Find(handle);
  if (!b) return false;
  state->bytes = b->length;
  state->format = b->format;
  state->playing = b->playing;
  state->looping = b->looping;
  state->position = static_cast<uint32_t>(b->position >> 32);
  state->frequency = b->frequency;
  state->volume = b->volume;
  state->pan = b->pan;
  return true;
}

bool Mixer::ReadBuffer(SoundBuffer handle, uint32_t offset, std::span<uint8_t> out) const {
  std::lock_guard<std::mutex> hold(lock_);
  const Buffer* b = Find(handle);
  if (!b || offset > b->length || out.size() > b->length - offset) return false;
  std::copy_n(b->bytes.begin() + offset, out.size(), out.begin());
  return true;
}

// Mixing.

void Mixer::MixBuffer(Buffer& b, uint64_t first_frame, int32_t* left, int32_t* right,
                      size_t frames) {
  if (b.stop_frame != NO_STOP_FRAME) {
    const uint64_t until_stop = b.stop_frame > first_frame ? b.stop_frame - first_frame : 0;
    // Splits the block at the stop. With first_frame 1000, a stop at 1100 and 256 frames, 100 are
    // mixed looping and 156 with the loop off. A stop already past gives 0 and ends the loop at
    // once.
    if (until_stop <= frames) {
      const size_t before = static_cast<size_t>(until_stop);
      MixFrames(b, left, right, before);
      b.stop_frame = NO_STOP_FRAME;
      b.looping = false;
      // A pass may have ended in the first part. MixFrames does not look at playing itself, so
      // calling it then would begin another pass.
      if (b.playing) MixFrames(b, left + before, right + before, frames - before);
      return;
    }
  }
  MixFrames(b, left, right, frames);
}

void Mixer::MixFrames(Buffer& b, int32_t* left, int32_t* right, size_t frames) {
  const uint64_t length_fp = static_cast<uint64_t>(b.length) << 32;
  size_t done = 0;
  while (done < frames) {
    uint64_t end = b.looping ? static_cast<uint64_t>(b.extended_length) << 32 : length_fp;
    // Rounds up to the frames that start before the end: 10 samples left at 3 per frame make 4
    // frames, at 0, 3, 6 and 9.
    uint64_t available = (end - b.position + b.step - 1) / b.step;
    size_t run = static_cast<size_t>(std::min<uint64_t>(frames - done, available));
    b.position = MixRun(b.pairs.data(), b.position, b.step, b.gain_left * MIX_ONE,
                        b.gain_right * MIX_ONE, left + done, right + done, run);
    done += run;
    if (b.looping) {
      // Wraps by the real length, not the extended one: 305.5 in a 100-sample buffer becomes 5.5.
      // That keeps the position valid when looping is switched off between blocks.
      b.position = ((b.position >> 32) % b.length) << 32 | (b.position & 0xffffffffu);
    } else if (b.position >= length_fp) {
      // The pass is over now, even on a block's last frame, so a Play
      // before the next block starts a new pass.
      b.playing = false;
      b.position = 0;
      b.stop_frame = NO_STOP_FRAME;
      break;
    }
  }
}

void Mixer::MixBlock(float* out, size_t frames) {
  int32_t* left = left_.data();
  int32_t* right = right_.data();
  std::fill_n(left, frames, 0);
  std::fill_n(right, frames, 0);
  std::unique_lock<std::mutex> hold(lock_);
  // Read and advanced under lock_, so FinishPassAfter on another thread counts from a block's
  // edge.
  const uint64_t first_frame = next_mix_frame_;
  next_mix_frame_ += frames;
  for (uint32_t slot = 0; slot < slots_in_use_; ++slot) {
    Buffer* b = slots_[slot].get();
    if (b && b->playing) MixBuffer(*b, first_frame, left, right, frames);
  }
  // The buffers are no longer needed, so other threads need not wait for the interleaving.
  hold.unlock();
  Interleave(left, right, out, frames);
}

void Mixer::RenderFloat(float* interleaved, size_t frames) {
  while (frames > 0) {
    size_t block = std::min(frames, MAX_BLOCK_FRAMES);
    size_t done = 0;
    while (done < block) {
      // Returns at least 1, because any step still pending lies after the current frame; the loop
      // therefore always advances.
      size_t run = RunDueSteps(block - done);
      MixBlock(interleaved + 2 * done, run);
      {
        // Held so that the count cannot move while another thread starts or rescales the clock
        // from it.
        std::lock_guard<std::mutex> hold(step_lock_);
        frames_rendered_.fetch_add(run, std::memory_order_acq_rel);
      }
      done += run;
    }
    SoftKnee(interleaved, 2 * block);
    interleaved += 2 * block;
    frames -= block;
  }
}

void Mixer::Render(int16_t* interleaved, size_t frames) {
  while (frames > 0) {
    size_t block = std::min(frames, MAX_BLOCK_FRAMES);
    RenderFloat(scratch_.data(), block);
    ToInt16(scratch_.data(), interleaved, 2 * block);
    interleaved += 2 * block;
    frames -= block;
  }
}

// Step clock.

template <typename Change>
void Mixer::ChangeStepClock(Change change) const {
  // Only the thread running the step can find its own id here, since that thread stores it before
  // the call and clears it after. Locking again on that thread would hang it.
  if (stepping_thread_.load(std::memory_order_acquire) == std::this_thread::get_id()) {
    change();  // called from inside the step: step_lock_ is already ours
    return;
  }
  std::lock_guard<std::mutex> hold(step_lock_);
  change();
}

void Mixer::ScheduleNextStep() {
  // Carries the fraction on. 7 ms at 44100 Hz is 308.7 frames: the first interval is 308 with 700
  // left over, the next 309 with 400.
  uint64_t total = static_cast<uint64_t>(OutputRate()) * step_wait_ms_ + step_remainder_;
  uint64_t interval = total / 1000;
  step_remainder_ = total % 1000;
  // With a wait of 0 the due frame would stand still and the loop in RunDueSteps would not end, so
  // one frame is the least.
  if (interval == 0) {
    interval = 1;
    step_remainder_ = 0;
  }
  // Added to the last due frame, not to the current one, so the steps do not drift.
  next_step_frame_ += interval;
}

// A clock started while a block was being mixed read a frame count that the
// block has since passed; its steps count from the frame it really starts at,
// so the interval after the first step is as long as every other.
void Mixer::AnchorStartedClock(uint64_t now) {
  if (!anchor_pending_) return;
  anchor_pending_ = false;
  next_step_frame_ = now;
  step_remainder_ = 0;
  if (!first_step_now_) ScheduleNextStep();
}

size_t Mixer::RunDueSteps(size_t frames) {
  std::lock_guard<std::mutex> hold(step_lock_);
  uint64_t now = frames_rendered_.load(std::memory_order_acquire);
  AnchorStartedClock(now);
  while (step_ && next_step_frame_ <= now) {
    // StartStepClock raises this count, which shows afterwards whether the step restarted its
    // clock; the new schedule then stands.
    uint32_t starts = clock_starts_;
    StepFunction step = step_;
    stepping_thread_.store(std::this_thread::get_id(), std::memory_order_release);
    step(step_context_);
    stepping_thread_.store(std::thread::id(), std::memory_order_release);
    // Unless the step stopped or restarted the clock, the next one follows.
    if (step_ && clock_starts_ == starts) ScheduleNextStep();
    // Settles a restart made inside the step. Left pending, it would be anchored at the next call,
    // one run too late.
    AnchorStartedClock(now);
  }
  // Ends the run at the next step: with 100 frames to go, a request for 256 returns 100.
  if (step_) frames = static_cast<size_t>(std::min<uint64_t>(frames, next_step_frame_ - now));
  return frames;
}

void Mixer::StartStepClock(uint32_t wait_ms, StepFunction step, void* context,
                           bool first_step_now) {
  ChangeStepClock([&] {
    step_ = step;
    step_context_ = context;
    step_wait_ms_ = wait_ms;
    step_remainder_ = 0;
    ++clock_starts_;
    next_step_frame_ = frames_rendered_.load(std::memory_order_acquire);
    if (!first_step_now) ScheduleNextStep();
    first_step_now_ = first_step_now;
    anchor_pending_ = true;
  });
}

// The step already scheduled keeps its frame. Called from inside a step, the new wait applies to
// the very next interval.
void Mixer::SetStepWait(uint32_t wait_ms) {
  ChangeStepClock([&] { step_wait_ms_ = wait_ms; });
}

// From another thread this waits for a running step to return, and no further step follows until
// the clock is started again. From inside a step it returns at once, and that call is the last.
void Mixer::StopStepClock() {
  ChangeStepClock([&] { step_ = nullptr; });
}

bool Mixer::StepClockRunning() const {
  bool running = false;
  ChangeStepClock([&] { running = step_ != nullptr; });
  return running;
}
