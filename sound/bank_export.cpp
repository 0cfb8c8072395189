// Writes the bank out: waveforms rendered as held notes, the rest as embedded.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sound/bank_export.h"
#include "resources/sound_bank_table.h"
#include "sound/offline_render.h"
#include "resources/sound_resources.h"

namespace {

constexpr int WAVE_COUNT = 100;
constexpr int WAVE_LENGTH = 256;
constexpr int LISTEN_RATE = 44100;
constexpr double MIDDLE_C_HZ = 261.6255653006;

// Middle C is octave 3, where the voices play every second sample of the
// cycle; the listening copy does the same, interpolating linearly, with 5 ms
// fades so the file itself does not click.
std::vector<int16_t> HeldWaveform(const int8_t* cycle) {
  const int step = 2, length = WAVE_LENGTH / step;
  std::vector<int16_t> out(LISTEN_RATE);
  const int fade = LISTEN_RATE / 200;
  for (int i = 0; i < LISTEN_RATE; ++i) {
    double position = std::fmod(i * MIDDLE_C_HZ * length / LISTEN_RATE, length);
    int a = static_cast<int>(position), b = (a + 1) % length;
    double frac = position - a;
    double v = (1 - frac) * cycle[a * step] + frac * cycle[b * step];
    int from_edge = std::min(i, LISTEN_RATE - 1 - i);
    if (from_edge < fade) v *= static_cast<double>(from_edge) / fade;
    out[i] = static_cast<int16_t>(std::lround(v * 256));
  }
  return out;
}

bool WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) {
    std::fprintf(stderr, "kantiva-cli bank: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

bool MakeDirectory(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error || !std::filesystem::is_directory(path)) {
    std::fprintf(stderr, "kantiva-cli bank: cannot create the folder %s: %s\n", path.string().c_str(),
                 error ? error.message().c_str() : "not a folder");
    return false;
  }
  return true;
}

bool WriteWaves(const std::filesystem::path& dir) {
  std::span<const uint8_t> table = FindSoundResource("WAVE100");
  if (table.size() < WAVE_COUNT * WAVE_LENGTH) {
    std::fprintf(stderr, "kantiva-cli bank: the waveform table is missing\n");
    return false;
  }
  for (int w = 0; w < WAVE_COUNT; ++w) {
    const auto* cycle = reinterpret_cast<const int8_t*>(table.data() + w * WAVE_LENGTH);
    char name[32];
    std::snprintf(name, sizeof name, "wave-%02d.wav", w);
    std::string path = (dir / name).string();
    if (!WriteWavFile(path.c_str(), HeldWaveform(cycle), LISTEN_RATE, 1)) {
      std::fprintf(stderr, "kantiva-cli bank: cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}

bool IsDrum(const std::string& name) { return name != "WAVE100" && name != "METRO01" && name != "METRO02"; }

// The drums, clicks and cat are RIFF WAVE images already, written as embedded.
// "CAT" is the drum "Cat" under another spelling.
bool WriteSamples(const std::filesystem::path& dir) {
  for (size_t i = 0; i < SOUND_BANK_SIZE; ++i) {
    const SoundBankEntry& e = SOUND_BANK[i];
    if (IsDrum(e.name) && !WriteFile(dir / "drums" / (std::string(e.name) + ".wav"), e.data, e.size)) return false;
  }
  const char* const top_level[][2] = {{"METRO01", "metro01.wav"}, {"METRO02", "metro02.wav"}, {"CAT", "cat.wav"}};
  for (const auto& [name, file] : top_level) {
    std::span<const uint8_t> image = FindSoundResource(name);
    if (image.empty()) {
      std::fprintf(stderr, "kantiva-cli bank: the sound %s is missing\n", name);
      return false;
    }
    if (!WriteFile(dir / file, image.data(), image.size())) return false;
  }
  return true;
}

}  // namespace

bool ExportSoundBank(const std::string& dir_name) {
  std::filesystem::path dir = dir_name;
  return MakeDirectory(dir / "waves") && MakeDirectory(dir / "drums") && WriteWaves(dir / "waves") &&
         WriteSamples(dir);
}
