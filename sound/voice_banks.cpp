// The waveform table and the buffers rendered from it and from the drum
// images.
#include <array>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "resources/sound_resources.h"
#include "sound/voice_state.h"
#include "sound/voices.h"

const char* const DRUM_NAMES[42] = {
    "Bass01",    "Bass02",  "Snare01",   "Snare02",  "Tom01",     "HiClose",  "HiOpen",
    "Crash",     "Per01",   "Per02",     "Bass03",   "Tom02",     "Bass04",   "Bass05",
    "Snare03",   "Snare04", "HiClose02", "HiOpen02", "HiClose03", "HiOpen03", "Crash02",
    "RevSym01",  "Ride01",  "Tom03",     "Tom04",    "OrcDrm01",  "Bell",     "Cat",
    "Bass06",    "Bass07",  "Snare05",   "Snare06",  "Snare07",   "Tom05",    "HiOpen04",
    "HiClose04", "Clap01",  "Pesi01",    "Quick01",  "Bass08",    "Snare08",  "HiClose05",
};

namespace {

constexpr size_t WAVE_TABLE_BYTES = WAVEFORMS * WAVEFORM_SAMPLES;  // 25600
constexpr size_t WAVE_TABLE_CAPACITY = 65536;

// The drum image layout the loader relies on (it does not walk the chunks).
constexpr size_t DRUM_FORMAT_OFFSET = 20;
constexpr size_t DRUM_BYTES_OFFSET = 54;
constexpr size_t DRUM_SAMPLES_OFFSET = 58;

// Allocated on the first load, kept until exit.
std::array<int8_t, WAVE_TABLE_CAPACITY>* wave_table = nullptr;

uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool LoadWaveTable() {
  if (!wave_table) wave_table = new std::array<int8_t, WAVE_TABLE_CAPACITY>{};
  auto data = FindSoundResource("WAVE100");
  if (data.size() < WAVE_TABLE_BYTES) return false;
  std::lock_guard<std::mutex> hold(VoiceLock());
  std::memcpy(wave_table->data(), data.data(), WAVE_TABLE_BYTES);
  return true;
}

namespace {

using TrackBuffers = std::array<std::array<SoundBuffer, ALTERNATES>, OCTAVES>;

// The output's mixer, or null. Outputs open and close on the user-interface
// thread, the only one that changes the banks, so the mixer outlives the
// rebuild that asked for it.
Mixer* OpenMixer() {
  std::lock_guard<std::mutex> hold(VoiceLock());
  return Voices().mixer;
}

// A track's sixteen octave buffers of the waveform, made without the voice
// lock: rendering and allocating them must not hold up the step. Those that
// cannot be made stay NO_SOUND_BUFFER.
TrackBuffers MakeTrackBuffers(Mixer& mixer, const int8_t* waveform, bool pipi) {
  TrackBuffers made{};
  for (int k = 0; k < OCTAVES; ++k) {
    std::vector<uint8_t> bytes = RenderOctave(waveform, k, pipi);
    for (int a = 0; a < ALTERNATES; ++a) {
      SoundBuffer buffer =
          mixer.CreateBuffer(static_cast<uint32_t>(bytes.size()), MonoU8Format(VOICE_SAMPLE_RATE));
      if (buffer == NO_SOUND_BUFFER) return made;
      made[k][a] = buffer;
      if (!mixer.WriteBuffer(buffer, 0, bytes)) return made;
      mixer.SetPosition(buffer, 0);
    }
  }
  return made;
}

void ReleaseTrackBuffers(Mixer& mixer, const TrackBuffers& buffers) {
  for (const auto& octave : buffers) {
    for (SoundBuffer buffer : octave) mixer.ReleaseBuffer(buffer);
  }
}

using StoppedBuffers = std::array<SoundBuffer, RETIRED_CAPACITY>;

// Under the voice lock: the retired buffers that have stopped leave the list,
// for the caller to release after the lock.
StoppedBuffers SweepRetired(VoiceState& v) {
  StoppedBuffers stopped{};
  int kept = 0;
  size_t count = 0;
  for (int i = 0; i < v.retired_count; ++i) {
    SoundBufferState state;
    if (v.mixer->GetState(v.retired[i], &state) && state.playing) {
      v.retired[kept++] = v.retired[i];
    } else {
      stopped[count++] = v.retired[i];
    }
  }
  v.retired_count = kept;
  return stopped;
}

// Under the voice lock, for a buffer a swap took out: one that still sounds
// (a preview cut short by the next choice, a held key) plays to the end of
// its pass, where its cycle ends, rather than stop mid-cycle with a click;
// it waits among the retired ones and `buffer` no longer names it.
void RetireIfSounding(VoiceState& v, SoundBuffer& buffer) {
  if (v.retired_count < RETIRED_CAPACITY && v.mixer->FinishPass(buffer)) {
    v.retired[v.retired_count++] = buffer;
    buffer = NO_SOUND_BUFFER;
  }
}

void ReleaseStopped(Mixer& mixer, const StoppedBuffers& stopped) {
  for (SoundBuffer buffer : stopped) mixer.ReleaseBuffer(buffer);
}

}  // namespace

bool SetWaveform(int track, int wave, int pipi) {
  if (wave < 0 || wave >= WAVEFORMS) return false;
  if (track < 0 || track >= MELODY_TRACKS) return false;
  Mixer* mixer = OpenMixer();
  if (!mixer) return true;
  static const std::array<int8_t, WAVE_TABLE_CAPACITY> silence{};
  const int8_t* waveform =
      (wave_table ? wave_table->data() : silence.data()) + WAVEFORM_SAMPLES * wave;
  TrackBuffers buffers = MakeTrackBuffers(*mixer, waveform, pipi != 0);
  StoppedBuffers stopped;
  {
    // Only the swap and the hand-over hold the lock; the track's old buffers
    // come out of it, to be released after it.
    std::lock_guard<std::mutex> hold(VoiceLock());
    VoiceState& v = Voices();
    stopped = SweepRetired(v);
    for (int k = 0; k < OCTAVES; ++k) {
      for (int a = 0; a < ALTERNATES; ++a) {
        std::swap(buffers[k][a], v.melody[track][k][a]);
        RetireIfSounding(v, buffers[k][a]);
      }
    }
  }
  ReleaseTrackBuffers(*mixer, buffers);
  ReleaseStopped(*mixer, stopped);
  return true;
}

namespace {

// The drum's buffer, made without the voice lock; NO_SOUND_BUFFER when the
// image cannot be loaded.
SoundBuffer MakeDrumBuffer(Mixer& mixer, std::span<const uint8_t> image) {
  if (image.size() < DRUM_SAMPLES_OFFSET) return NO_SOUND_BUFFER;
  PcmFormat format;
  ParsePcmFormat(image.subspan(DRUM_FORMAT_OFFSET, PCM_FORMAT_BLOCK_SIZE), &format);
  uint32_t bytes = Read32(image.data() + DRUM_BYTES_OFFSET);
  // A count past the end of the image would read beyond it; such an image
  // cannot be loaded.
  if (bytes > image.size() - DRUM_SAMPLES_OFFSET) return NO_SOUND_BUFFER;
  SoundBuffer buffer = mixer.CreateBuffer(bytes, format);
  if (buffer == NO_SOUND_BUFFER) return NO_SOUND_BUFFER;
  if (!mixer.WriteBuffer(buffer, 0, image.subspan(DRUM_SAMPLES_OFFSET, bytes))) {
    mixer.ReleaseBuffer(buffer);
    return NO_SOUND_BUFFER;
  }
  mixer.SetPosition(buffer, 0);
  return buffer;
}

}  // namespace

bool LoadDrum(const char* name, int drum_voice) {
  if (drum_voice < 0 || drum_voice >= DRUM_VOICES) return false;
  Mixer* mixer = OpenMixer();
  if (!mixer) return false;
  auto image = name ? FindSoundResource(name) : std::span<const uint8_t>{};
  SoundBuffer buffer = image.empty() ? NO_SOUND_BUFFER : MakeDrumBuffer(*mixer, image);
  const bool loaded = buffer != NO_SOUND_BUFFER;
  StoppedBuffers stopped;
  {
    std::lock_guard<std::mutex> hold(VoiceLock());
    VoiceState& v = Voices();
    stopped = SweepRetired(v);
    std::swap(buffer, v.drum[drum_voice]);
    RetireIfSounding(v, buffer);
  }
  mixer->ReleaseBuffer(buffer);  // the old one, unless it still sounds
  ReleaseStopped(*mixer, stopped);
  return loaded;
}
