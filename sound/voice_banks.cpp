// The waveform table and the buffers rendered from it and from the drum
// images.
#include <array>
#include <cstring>
#include <vector>

#include "resources/sound_resources.h"
#include "sound/voice_state.h"
#include "sound/voices.h"

const char* const DRUM_NAMES[42] = {
    "Bass01",    "Bass02",   "Snare01",   "Snare02",   "Tom01",    "HiClose",  "HiOpen",
    "Crash",     "Per01",    "Per02",     "Bass03",    "Tom02",    "Bass04",   "Bass05",
    "Snare03",   "Snare04",  "HiClose02", "HiOpen02",  "HiClose03", "HiOpen03", "Crash02",
    "RevSym01",  "Ride01",   "Tom03",     "Tom04",     "OrcDrm01", "Bell",     "Cat",
    "Bass06",    "Bass07",   "Snare05",   "Snare06",   "Snare07",  "Tom05",    "HiOpen04",
    "HiClose04", "Clap01",   "Pesi01",    "Quick01",   "Bass08",   "Snare08",  "HiClose05",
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

bool SetWaveform(int track, int wave, int pipi) {
  if (wave < 0 || wave >= WAVEFORMS) return false;
  if (track < 0 || track >= MELODY_TRACKS) return false;
  std::lock_guard<std::mutex> hold(VoiceLock());
  VoiceState& v = Voices();
  if (!v.mixer) return true;
  for (auto& octave : v.melody[track]) {
    for (SoundBuffer& buffer : octave) {
      v.mixer->ReleaseBuffer(buffer);
      buffer = NO_SOUND_BUFFER;
    }
  }
  static const std::array<int8_t, WAVE_TABLE_CAPACITY> silence{};
  const int8_t* waveform = (wave_table ? wave_table->data() : silence.data()) +
                           WAVEFORM_SAMPLES * wave;
  for (int k = 0; k < OCTAVES; ++k) {
    std::vector<uint8_t> bytes = RenderOctave(waveform, k, pipi != 0);
    for (int a = 0; a < ALTERNATES; ++a) {
      SoundBuffer buffer = v.mixer->CreateBuffer(static_cast<uint32_t>(bytes.size()),
                                                 MonoU8Format(VOICE_SAMPLE_RATE));
      if (buffer == NO_SOUND_BUFFER) return true;
      v.melody[track][k][a] = buffer;
      if (!v.mixer->WriteBuffer(buffer, 0, bytes)) return true;
      v.mixer->SetPosition(buffer, 0);
    }
  }
  return true;
}

namespace {

bool LoadDrumImage(VoiceState& v, std::span<const uint8_t> image, int drum_voice) {
  if (image.size() < DRUM_SAMPLES_OFFSET) return false;
  PcmFormat format;
  ParsePcmFormat(image.subspan(DRUM_FORMAT_OFFSET, PCM_FORMAT_BLOCK_SIZE), &format);
  uint32_t bytes = Read32(image.data() + DRUM_BYTES_OFFSET);
  // A count past the end of the image would read beyond it; such an image
  // cannot be loaded.
  if (bytes > image.size() - DRUM_SAMPLES_OFFSET) return false;
  SoundBuffer buffer = v.mixer->CreateBuffer(bytes, format);
  if (buffer == NO_SOUND_BUFFER) return false;
  v.drum[drum_voice] = buffer;
  if (!v.mixer->WriteBuffer(buffer, 0, image.subspan(DRUM_SAMPLES_OFFSET, bytes))) return false;
  v.mixer->SetPosition(buffer, 0);
  return true;
}

}  // namespace

bool LoadDrum(const char* name, int drum_voice) {
  if (drum_voice < 0 || drum_voice >= DRUM_VOICES) return false;
  std::lock_guard<std::mutex> hold(VoiceLock());
  VoiceState& v = Voices();
  if (!v.mixer) return false;
  v.mixer->ReleaseBuffer(v.drum[drum_voice]);
  v.drum[drum_voice] = NO_SOUND_BUFFER;
  if (!name) return false;
  auto image = FindSoundResource(name);
  if (image.empty()) return false;
  return LoadDrumImage(v, image, drum_voice);
}
